/*
 * Fills the toy groups with clip names, most under a fixed "adult00toy" prefix and a few under a
 * prefix built from the pet's present stage. The container groups hold no names of their own: they
 * pass their child groups to Include along with the same pet, so one fill of ToysAnimations walks
 * down through cats, horses, bears and the balls machine. A group that keeps a list names its
 * fields first and calls AddToList last, since the list is made from the values the fields hold at
 * that moment.
 */
#include "pets/toys_animations.hpp"

#include <fmt/format.h>

namespace {
// "child00toy" or "adult00toy", by the pet's present stage.
std::string StageToy(const Pet::AnimatedPet& _pet) {
    // Built anew at each call: an adult pet gives "adult" and so "adult00toy". Names made from it
    // keep the stage the pet had when Fill ran.
    return fmt::format("{}00toy", Pet::StageWord(_pet.GetStage()));
}
}  // namespace

// Only the three bush clips go into the list. The jumps in and out and the scratch are reached
// through their own fields.
void HidingBushAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&bush1, &bush2, &bush3}, "adult00toyHidingBush");
    Name(jumpInStart, "adult00toyHidingBushJumpInStart");
    Name(jumpIn, "adult00toyHidingBushJumpIn");
    Name(jumpInEnd, "adult00toyHidingBushJumpInEnd");
    Name(jumpOutStart, "adult00toyHidingBushJumpOutStart");
    Name(jumpOut, "adult00toyHidingBushJumpOut");
    Name(jumpOutEnd, "adult00toyHidingBushJumpOutEnd");
    Name(scratch, "adult00toyHidingBushScratch");
    AddToList({bush1, bush2, bush3});
}

void FanAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&fan1, &fan2}, "adult00toyFan");
    AddToList({fan1, fan2});
}

void ChimesAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&chimes1, &chimes2, &chimes3}, "adult00toyChimes");
    AddToList({chimes1, chimes2, chimes3});
}

// For a child both names start with "child00toyPinata", for a grown pet with "adult00toyPinata".
void PinataAnimations::Fill(const Pet::AnimatedPet& _pet) {
    NameNumbered({&pinata1, &pinata2}, StageToy(_pet) + "Pinata");
    AddToList({pinata1, pinata2});
}

// Nothing is added to a list here, because the jumps have a set order and the failed second jump
// is a separate outcome; a player picks the field it needs.
void MouseAnimations::Fill(const Pet::AnimatedPet&) {
    Name(mouseJumpFirst, "adult00toyMouseJumpFirst");
    Name(mouseJumpSecond, "adult00toyMouseJumpSecond");
    Name(mouseJumpThird, "adult00toyMouseJumpThird");
    Name(mouseJumpFourth, "adult00toyMouseJumpFourth");
    Name(mouseJumpSecondFailed, "adult00toyMouseJumpSecondFailed");
}

// The groups have different types, so the loop holds them as pointers to their common base. They
// point at members of this object and own nothing.
void CatsToysAnimations::Fill(const Pet::AnimatedPet& _pet) {
    for (AnimationType* group : std::initializer_list<AnimationType*>{&hidingBush, &fan, &chimes, &pinata, &mouse})
        Include(*group, _pet);
}

void TrumpetAnimations::Fill(const Pet::AnimatedPet& _pet) {
    NameNumbered({&sequence1, &sequence2}, StageToy(_pet) + "Trumpet");
    AddToList({sequence1, sequence2});
}

void LanternAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&lantern1, &lantern2}, "adult00toyLantern");
    AddToList({lantern1, lantern2});
}

void MassagerAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&massager1, &massager2, &massager3}, "adult00toyMassager");
    AddToList({massager1, massager2, massager3});
}

void KickerAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&sequence1, &sequence2, &sequence3, &sequence4}, "adult00toyKicker");
    AddToList({sequence1, sequence2, sequence3, sequence4});
}

void BalloonMachineAnimations::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&balloonMachine1, &balloonMachine2, &balloonMachine3}, "adult00toyBalloonMachine");
    Name(balloonIdle, "adult00toyBalloonMachineIdle");
    AddToList({balloonMachine1, balloonMachine2, balloonMachine3});
}

void IceMachineAnimations::Fill(const Pet::AnimatedPet& _pet) {
    NameNumbered({&ice1, &ice2}, StageToy(_pet) + "IceMachine");
    AddToList({ice1, ice2});
}

// Every group receives the pet, though only the trumpet and the ice machine read its stage.
void HorsesToysAnimations::Fill(const Pet::AnimatedPet& _pet) {
    for (AnimationType* group :
         std::initializer_list<AnimationType*>{&trumpet, &lantern, &massager, &kicker, &balloonMachine, &iceMachine})
        Include(*group, _pet);
}

void BearsToysAnimations::ObstacleCourse::Fill(const Pet::AnimatedPet&) {
    Name(course1, "adult00toyCourse1");
    AddToList({course1});
}

// The ways in and out have their own name stems, while the clips inside use the bare toy name.
// Only the inside clips are listed, so a pick from the list never starts or ends the visit.
void BearsToysAnimations::GrassBag::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&jumpIn1, &jumpIn2}, "adult00toyGrassBagJumpIn");
    NameNumbered({&jumpOut1, &jumpOut2}, "adult00toyGrassBagJumpOut");
    NameNumbered({&inside1, &inside2}, "adult00toyGrassBag");
    AddToList({inside1, inside2});
}

void BearsToysAnimations::Trampoline::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&jumpIn1, &jumpIn2}, "adult00toyTrampolineJumpIn");
    NameNumbered({&jumpOut1, &jumpOut2}, "adult00toyTrampolineJumpOut");
    NameNumbered({&jumping1, &jumping2, &jumping3, &jumping4}, "adult00toyTrampoline");
    AddToList({jumping1, jumping2, jumping3, jumping4});
}

// Start and end stay out of the list, which holds just the four playing clips.
void BearsToysAnimations::XylophoneAdult::Fill(const Pet::AnimatedPet&) {
    Name(start, "adult00toyXylophoneStart");
    Name(end, "adult00toyXylophoneEnd");
    NameNumbered({&play1, &play2, &play3, &play4}, "adult00toyXylophone");
    AddToList({play1, play2, play3, play4});
}

void BearsToysAnimations::XylophoneChild::Fill(const Pet::AnimatedPet&) {
    NameNumbered({&play1, &play2}, "child00toyXylophone");
    AddToList({play1, play2});
}

// Both xylophone groups are filled whatever the pet's stage, so the choice between them is left to
// the code that plays them.
void BearsToysAnimations::Fill(const Pet::AnimatedPet& _pet) {
    for (AnimationType* group : std::initializer_list<AnimationType*>{&obstacleCourse, &grassBag, &trampoline,
                                                                      &xylophoneAdult, &xylophoneChild})
        Include(*group, _pet);
}

void ToysAnimations::BallsMachine::Fill(const Pet::AnimatedPet&) {
    // This one name carries "05" where the other toy names carry "00", so it cannot share the
    // numbered call below.
    Name(toy, "adult05toy");
    NameNumbered({&toy0, &toy1, &toy2, &toy3}, "adult00toy", 0);
}

// The root of the walk: a new toy group must be added to its parent's list, or this walk does not
// reach it.
void ToysAnimations::Fill(const Pet::AnimatedPet& _pet) {
    for (AnimationType* group : std::initializer_list<AnimationType*>{&cats, &horses, &bears, &ballsMachine})
        Include(*group, _pet);
}
