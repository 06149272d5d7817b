// The pets' breeds and species. Breed names are part of saved keys ("tigerCat_Data"), stats and skin names
// ("tigerCatAdult"), so they stand exactly as written.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Pet {

enum class Breed {
    tigerCat = 0,
    lynxCat = 1,
    leopardCat = 2,
    lionCat = 3,
    blackLeopardCat = 4,
    specialCat = 5,
    zebraHorse = 20,
    gazelleHorse = 21,
    giraffeHorse = 22,
    donkeyHorse = 23,
    alpacaHorse = 24,
    specialHorse = 25,
    brownBear = 40,
    koalaBear = 41,
    pandaBear = 42,
    polarBear = 43,
    specialBear = 44,
    redPandaBear = 45,
};

enum class Species { cat = 0, horse = 1, bear = 2 };

// Every breed, in value order.
std::span<const Breed> AllBreeds();
std::string_view BreedName(Breed breed);
std::optional<Breed> BreedByName(std::string_view name);
Species SpeciesOf(Breed breed);
// The species' word, as its rig and its voice are named: "cat", "horse", "bear".
std::string_view SpeciesName(Species species);
// The three breeds with special powers (invisibility, teleport, flight).
bool IsSpecialBreed(Breed breed);
// The three breeds the tutorial starts with, one of each species.
bool IsTutorialBreed(Breed breed);

}  // namespace Pet
