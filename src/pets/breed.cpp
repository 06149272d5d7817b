/*
 * Turns breeds into their written names and back through one table, and reads the species from the
 * enum's own number. The list of all breeds is built from the same table, so a breed missing there
 * has neither a name nor a place in the list.
 */
#include "pets/breed.hpp"

#include <array>
#include <utility>

namespace Pet {
namespace {
// The size is written by hand and must match the entries: a larger one would leave trailing pairs
// of value 0, which is tigerCat, with an empty name.
constexpr std::array<std::pair<Breed, std::string_view>, 18> kBreeds = {{
    {Breed::tigerCat, "tigerCat"},
    {Breed::lynxCat, "lynxCat"},
    {Breed::leopardCat, "leopardCat"},
    {Breed::lionCat, "lionCat"},
    {Breed::blackLeopardCat, "blackLeopardCat"},
    {Breed::specialCat, "specialCat"},
    {Breed::zebraHorse, "zebraHorse"},
    {Breed::gazelleHorse, "gazelleHorse"},
    {Breed::giraffeHorse, "giraffeHorse"},
    {Breed::donkeyHorse, "donkeyHorse"},
    {Breed::alpacaHorse, "alpacaHorse"},
    {Breed::specialHorse, "specialHorse"},
    {Breed::brownBear, "brownBear"},
    {Breed::koalaBear, "koalaBear"},
    {Breed::pandaBear, "pandaBear"},
    {Breed::polarBear, "polarBear"},
    {Breed::specialBear, "specialBear"},
    {Breed::redPandaBear, "redPandaBear"},
}};
constexpr std::array<Breed, 18> kAll = [] {
    std::array<Breed, 18> all{};
    for (std::size_t i = 0; i < kBreeds.size(); ++i)
        all[i] = kBreeds[i].first;
    return all;
}();
// Breed values are grouped by species in blocks of twenty.
constexpr int kSpeciesBlock = 20;
}  // namespace

std::span<const Breed> AllBreeds() {
    return kAll;
}

std::string_view BreedName(Breed breed) {
    // A value outside the table yields an empty view; the others point at string literals, which
    // outlive any caller.
    for (const auto& [value, name] : kBreeds)
        if (value == breed) return name;
    return "";
}

std::optional<Breed> BreedByName(std::string_view name) {
    for (const auto& [value, text] : kBreeds)
        if (text == name) return value;
    return std::nullopt;
}

Species SpeciesOf(Breed breed) {
    // Integer division picks the block: giraffeHorse is 22, 22 / 20 = 1, horse; polarBear is 43,
    // 43 / 20 = 2, bear.
    return static_cast<Species>(static_cast<int>(breed) / kSpeciesBlock);
}

std::string_view SpeciesName(Species species) {
    switch (species) {
        case Species::horse:
            return "horse";
        case Species::bear:
            return "bear";
        case Species::cat:
            break;
    }
    return "cat";
}

bool IsSpecialBreed(Breed breed) {
    return breed == Breed::specialCat || breed == Breed::specialHorse || breed == Breed::specialBear;
}

bool IsTutorialBreed(Breed breed) {
    // These are listed by hand because position does not tell them: koalaBear is the second bear,
    // not the first.
    return breed == Breed::tigerCat || breed == Breed::zebraHorse || breed == Breed::koalaBear;
}

}  // namespace Pet
