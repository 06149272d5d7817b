// The name groups of the room toys: the cats' bush, fan, chimes, pinata and mouse; the horses' trumpet, lantern,
// massager, kicker, balloon machine and ice machine; the bears' obstacle course, grass bag, trampoline and
// xylophones; and the balls machine's ball that cats and bears carry. Every pet holds all of them; a species plays
// only its own room's toys.
#pragma once

#include "pets/animation_type.hpp"

class HidingBushAnimations : public AnimationType {
public:
    std::string bush1, bush2, bush3;
    std::string jumpInStart, jumpIn, jumpInEnd, jumpOutStart, jumpOut, jumpOutEnd, scratch;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class FanAnimations : public AnimationType {
public:
    std::string fan1, fan2;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class ChimesAnimations : public AnimationType {
public:
    std::string chimes1, chimes2, chimes3;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

// Follows the pet's stage.
class PinataAnimations : public AnimationType {
public:
    std::string pinata1, pinata2;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class MouseAnimations : public AnimationType {
public:
    std::string mouseJumpFirst, mouseJumpSecond, mouseJumpThird, mouseJumpFourth, mouseJumpSecondFailed;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class CatsToysAnimations : public AnimationType {
public:
    HidingBushAnimations hidingBush;
    FanAnimations fan;
    ChimesAnimations chimes;
    PinataAnimations pinata;
    MouseAnimations mouse;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

// Follows the pet's stage.
class TrumpetAnimations : public AnimationType {
public:
    std::string sequence1, sequence2;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class LanternAnimations : public AnimationType {
public:
    std::string lantern1, lantern2;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class MassagerAnimations : public AnimationType {
public:
    std::string massager1, massager2, massager3;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class KickerAnimations : public AnimationType {
public:
    std::string sequence1, sequence2, sequence3, sequence4;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

// The idle between balloons is not drawn at random.
class BalloonMachineAnimations : public AnimationType {
public:
    std::string balloonMachine1, balloonMachine2, balloonMachine3;
    std::string balloonIdle;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

// Follows the pet's stage.
class IceMachineAnimations : public AnimationType {
public:
    std::string ice1, ice2;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class HorsesToysAnimations : public AnimationType {
public:
    TrumpetAnimations trumpet;
    LanternAnimations lantern;
    MassagerAnimations massager;
    KickerAnimations kicker;
    BalloonMachineAnimations balloonMachine;
    IceMachineAnimations iceMachine;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class BearsToysAnimations : public AnimationType {
public:
    class ObstacleCourse : public AnimationType {
    public:
        std::string course1;

    protected:
        void Fill(const Pet::AnimatedPet& _pet) override;
    };
    class GrassBag : public AnimationType {
    public:
        std::string jumpIn1, jumpIn2, jumpOut1, jumpOut2, inside1, inside2;

    protected:
        void Fill(const Pet::AnimatedPet& _pet) override;
    };
    class Trampoline : public AnimationType {
    public:
        std::string jumpIn1, jumpIn2, jumpOut1, jumpOut2, jumping1, jumping2, jumping3, jumping4;

    protected:
        void Fill(const Pet::AnimatedPet& _pet) override;
    };
    class XylophoneAdult : public AnimationType {
    public:
        std::string start, end, play1, play2, play3, play4;

    protected:
        void Fill(const Pet::AnimatedPet& _pet) override;
    };
    // Played under "child" whatever the stage.
    class XylophoneChild : public AnimationType {
    public:
        std::string play1, play2;

    protected:
        void Fill(const Pet::AnimatedPet& _pet) override;
    };

    ObstacleCourse obstacleCourse;
    GrassBag grassBag;
    Trampoline trampoline;
    XylophoneAdult xylophoneAdult;
    XylophoneChild xylophoneChild;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};

class ToysAnimations : public AnimationType {
public:
    // The ball from the balls machine: carried on its own track, grabbed, held and dropped on the body's.
    class BallsMachine : public AnimationType {
    public:
        std::string toy, toy0, toy1, toy2, toy3;

    protected:
        void Fill(const Pet::AnimatedPet& _pet) override;
    };

    CatsToysAnimations cats;
    HorsesToysAnimations horses;
    BearsToysAnimations bears;
    BallsMachine ballsMachine;

protected:
    void Fill(const Pet::AnimatedPet& _pet) override;
};
