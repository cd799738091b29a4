// The twenty people of the ten cases, each described by a record. The two of a case differ
// in face, hair, skin, age and dress; what either looks like says nothing of who did it:
// smiles, glasses, hats, beards and dark clothes are shared out between the guilty and the
// innocent alike.

#include <algorithm>
#include <array>

#include "People.h"

namespace art::people {

namespace {

namespace skin {
const Color porcelain = hex("#f7dcc8"), fair = hex("#efc6a4"), warmFair = hex("#f1cfae"), olive = hex("#d6a277"),
            tan = hex("#c68958"), brown = hex("#9b6443"), deep = hex("#6f4630");
}
namespace hair {
const Color black = hex("#2a2326"), darkBrown = hex("#4b3121"), brown = hex("#7b5233"), auburn = hex("#8f3f24"),
            ginger = hex("#c8692f"), blonde = hex("#e0b862"), grey = hex("#a7a4a1"), saltPepper = hex("#6f6b69"),
            white = hex("#ebe7e0");
}
namespace iris {
const Color brown = hex("#6b4424"), darkBrown = hex("#3f2a1a"), blue = hex("#4f7fb8"), green = hex("#5f8a4a"),
            hazel = hex("#8a6a2e"), grey = hex("#7a8a96");
}

Person person(const char* name, const char* role) {
    Person p;
    p.name = name;
    p.role = role;
    return p;
}

// Index 2n - 2 is case n's criminal, 2n - 1 its innocent suspect.
std::array<Person, 20> makeCast() {
    std::array<Person, 20> cast;
    Person* p = nullptr;
    auto next = [&](std::size_t index, const char* name, const char* role) {
        cast[index] = person(name, role);
        p = &cast[index];
    };

    // Case 1, the living room.
    next(0, "VICTOR KANE", "BUTLER");
    p->face = FaceShape::Long, p->skin = skin::fair, p->age = 2, p->stature = 0.6, p->build = 0.95;
    p->eyes = EyeShape::Hooded, p->iris = iris::grey, p->brows = BrowShape::Straight, p->nose = NoseShape::Straight, p->mouth = MouthShape::Soft;
    p->hair = HairStyle::Slick, p->hairColor = hair::grey, p->facialHair = FacialHair::Moustache;
    p->outfit = Outfit::Tuxedo, p->clothes = hex("#25232d"), p->shirt = hex("#f4f1ea"), p->accent = hex("#7a2335");

    next(1, "ROSA DELGADO", "NANNY");
    p->face = FaceShape::Round, p->skin = skin::tan, p->stature = -0.5, p->build = 0.9;
    p->eyes = EyeShape::Round, p->iris = iris::brown, p->brows = BrowShape::Arched, p->nose = NoseShape::Button, p->mouth = MouthShape::Smile;
    p->hair = HairStyle::Ponytail, p->hairColor = hair::darkBrown;
    p->outfit = Outfit::Sweater, p->clothes = hex("#3f8f7f"), p->accent = hex("#f2e6c8"), p->jewellery = Jewellery::Hoops;

    // Case 2, the office.
    next(2, "PRIYA NAIR", "ACCOUNTANT");
    p->face = FaceShape::Oval, p->skin = skin::brown, p->age = 1, p->build = 0.9;
    p->eyes = EyeShape::Almond, p->iris = iris::darkBrown, p->brows = BrowShape::Arched, p->browWeight = 3.5, p->nose = NoseShape::Straight;
    p->mouth = MouthShape::Smile, p->lipstick = true, p->lips = hex("#9e3a4c");
    p->hair = HairStyle::Long, p->hairColor = hair::black, p->glasses = Glasses::Square, p->glassesColor = hex("#6b2f4a");
    p->outfit = Outfit::Blazer, p->clothes = hex("#34486b"), p->shirt = hex("#efe3d0"), p->jewellery = Jewellery::Studs;

    next(3, "OWEN BRIGGS", "MANAGER");
    p->face = FaceShape::Round, p->skin = skin::porcelain, p->age = 1, p->stature = 0.3, p->build = 1.12;
    p->eyes = EyeShape::Round, p->iris = iris::blue, p->brows = BrowShape::Soft, p->nose = NoseShape::Broad, p->mouth = MouthShape::Grin;
    p->hair = HairStyle::Receding, p->hairColor = hair::brown, p->facialHair = FacialHair::Beard;
    p->outfit = Outfit::ShirtTie, p->clothes = hex("#cfe0ef"), p->accent = hex("#c0392b");

    // Case 3, the kitchen.
    next(4, "MARCO BELLINI", "CHEF");
    p->face = FaceShape::Square, p->skin = skin::olive, p->age = 1, p->stature = 0.4, p->build = 1.12;
    p->eyes = EyeShape::Almond, p->iris = iris::hazel, p->brows = BrowShape::Bushy, p->nose = NoseShape::Broad, p->mouth = MouthShape::Smile;
    p->hair = HairStyle::Crew, p->hairColor = hair::darkBrown, p->facialHair = FacialHair::Stubble;
    p->hat = Hat::ChefHat, p->hatColor = hex("#f6f4ef");
    p->outfit = Outfit::ChefJacket, p->clothes = hex("#f4f2ec"), p->accent = hex("#c0392b");

    next(5, "GRETA HOLM", "BAKER");
    p->face = FaceShape::Heart, p->skin = skin::porcelain, p->age = 2, p->stature = -0.6, p->build = 0.9;
    p->eyes = EyeShape::Round, p->iris = iris::blue, p->brows = BrowShape::Soft, p->browWeight = 3, p->nose = NoseShape::Pointed;
    p->mouth = MouthShape::Soft, p->freckles = true;
    p->hair = HairStyle::Bun, p->hairColor = hair::white, p->glasses = Glasses::CatEye, p->glassesColor = hex("#b4506e");
    p->outfit = Outfit::Cardigan, p->clothes = hex("#d4865a"), p->shirt = hex("#f4ecd8"), p->accent = hex("#7a4a2e");
    p->jewellery = Jewellery::Pearls;

    // Case 4, the back alley.
    next(6, "DUKE MORROW", "COURIER");
    p->face = FaceShape::Long, p->skin = skin::deep, p->stature = 0.7, p->build = 1.05;
    p->eyes = EyeShape::Almond, p->iris = iris::darkBrown, p->brows = BrowShape::Straight, p->browWeight = 5, p->nose = NoseShape::Broad;
    p->mouth = MouthShape::Smile, p->hair = HairStyle::Locs, p->hairColor = hair::black, p->facialHair = FacialHair::Goatee;
    p->hat = Hat::Cap, p->hatColor = hex("#e07a2e"), p->accent = hex("#f4ecd8");
    p->outfit = Outfit::Polo, p->clothes = hex("#e07a2e");

    next(7, "LENA PARK", "REPORTER");
    p->face = FaceShape::Oval, p->skin = skin::warmFair, p->stature = -0.3, p->build = 0.9;
    p->eyes = EyeShape::Narrow, p->iris = iris::darkBrown, p->brows = BrowShape::Straight, p->browWeight = 3, p->nose = NoseShape::Button;
    p->mouth = MouthShape::Neutral, p->lipstick = true, p->lips = hex("#c2434f");
    p->hair = HairStyle::Bob, p->hairColor = hair::black, p->hat = Hat::Beret, p->hatColor = hex("#b8323f");
    p->outfit = Outfit::Turtleneck, p->clothes = hex("#2f3b52"), p->jewellery = Jewellery::Studs;

    // Case 5, the warehouse.
    next(8, "HANNA VOSS", "FOREWOMAN");
    p->face = FaceShape::Heart, p->skin = skin::porcelain, p->age = 1, p->stature = 0.2;
    p->eyes = EyeShape::Almond, p->iris = iris::green, p->brows = BrowShape::Soft, p->nose = NoseShape::Straight, p->mouth = MouthShape::Neutral;
    p->freckles = true, p->hair = HairStyle::Ponytail, p->hairColor = hair::blonde, p->accent = hex("#c8e04a");
    p->hat = Hat::HardHat, p->hatColor = hex("#f2c230");
    p->outfit = Outfit::WorkJacket, p->clothes = hex("#3f5f7a");

    next(9, "SAMUEL OKAFOR", "DRIVER");
    p->face = FaceShape::Round, p->skin = skin::deep, p->age = 2, p->stature = 0.5, p->build = 1.1;
    p->eyes = EyeShape::Hooded, p->iris = iris::brown, p->brows = BrowShape::Bushy, p->nose = NoseShape::Broad, p->mouth = MouthShape::Grin;
    p->hair = HairStyle::Crew, p->hairColor = hair::grey, p->facialHair = FacialHair::Beard;
    p->hat = Hat::FlatCap, p->hatColor = hex("#6b5a45");
    p->outfit = Outfit::LeatherJacket, p->clothes = hex("#5a3a26"), p->shirt = hex("#d8c9a8"), p->jewellery = Jewellery::Chain;

    // Case 6, the garden.
    next(10, "EDITH MOSS", "GARDENER");
    p->face = FaceShape::Oval, p->skin = skin::fair, p->age = 2, p->stature = -0.4, p->build = 0.9;
    p->eyes = EyeShape::Round, p->iris = iris::hazel, p->brows = BrowShape::Soft, p->browWeight = 3, p->nose = NoseShape::Pointed;
    p->mouth = MouthShape::Smile, p->hair = HairStyle::Wavy, p->hairColor = hex("#d9d4cc");
    p->glasses = Glasses::Round, p->glassesColor = hex("#8a5a2e"), p->hat = Hat::SunHat, p->hatColor = hex("#e2c77e");
    p->outfit = Outfit::Overalls, p->clothes = hex("#4f6f95"), p->shirt = hex("#f3e6c8"), p->accent = hex("#5f8a4a");

    next(11, "FELIX GRANT", "NEIGHBOUR");
    p->face = FaceShape::Long, p->skin = skin::porcelain, p->stature = 0.8;
    p->eyes = EyeShape::Almond, p->iris = iris::green, p->brows = BrowShape::Straight, p->browWeight = 3.5, p->nose = NoseShape::Straight;
    p->mouth = MouthShape::Neutral, p->freckles = true;
    p->hair = HairStyle::Quiff, p->hairColor = hair::ginger, p->facialHair = FacialHair::Stubble;
    p->outfit = Outfit::Hoodie, p->clothes = hex("#6f8f4a"), p->accent = hex("#f4ecd8");

    // Case 7, the garage.
    next(12, "TONY RIVAS", "MECHANIC");
    p->face = FaceShape::Square, p->skin = skin::tan, p->age = 1, p->build = 1.1;
    p->eyes = EyeShape::Almond, p->iris = iris::brown, p->brows = BrowShape::Bushy, p->nose = NoseShape::Straight, p->mouth = MouthShape::Grin;
    p->hair = HairStyle::Curly, p->hairColor = hair::black, p->facialHair = FacialHair::Moustache;
    p->hat = Hat::Beanie, p->hatColor = hex("#5b7f8f");
    p->outfit = Outfit::Overalls, p->clothes = hex("#47586e"), p->shirt = hex("#e8e0cc"), p->accent = hex("#d9a53a");

    next(13, "JUNE ABERNATHY", "OWNER");
    p->face = FaceShape::Heart, p->skin = skin::brown, p->stature = 0.3, p->build = 0.92;
    p->eyes = EyeShape::Almond, p->iris = iris::hazel, p->brows = BrowShape::Arched, p->nose = NoseShape::Button, p->mouth = MouthShape::Smile;
    p->lipstick = true, p->lips = hex("#8a2f45"), p->hair = HairStyle::Afro, p->hairColor = hair::black, p->jewellery = Jewellery::Hoops;
    p->outfit = Outfit::LeatherJacket, p->clothes = hex("#9c2f2f"), p->shirt = hex("#f4ecd8");

    // Case 8, the library.
    next(14, "IRIS LANE", "LIBRARIAN");
    p->face = FaceShape::Oval, p->skin = skin::fair, p->age = 1, p->stature = -0.2, p->build = 0.9;
    p->eyes = EyeShape::Round, p->iris = iris::blue, p->brows = BrowShape::Arched, p->browWeight = 3, p->nose = NoseShape::Pointed;
    p->mouth = MouthShape::Soft, p->lipstick = true, p->lips = hex("#b04a5a"), p->mole = true;
    p->hair = HairStyle::Wavy, p->hairColor = hair::auburn;
    p->outfit = Outfit::Cardigan, p->clothes = hex("#5f7a5a"), p->shirt = hex("#f4ecd8"), p->accent = palette::gold;
    p->jewellery = Jewellery::Pearls;

    next(15, "ALDOUS REED", "PROFESSOR");
    p->face = FaceShape::Long, p->skin = skin::olive, p->age = 2, p->stature = 0.4, p->build = 0.95;
    p->eyes = EyeShape::Hooded, p->iris = iris::hazel, p->brows = BrowShape::Bushy, p->nose = NoseShape::Straight, p->mouth = MouthShape::Pursed;
    p->hair = HairStyle::Receding, p->hairColor = hair::white, p->facialHair = FacialHair::Beard;
    p->glasses = Glasses::HalfMoon, p->glassesColor = hex("#c9a045");
    p->outfit = Outfit::Suit, p->clothes = hex("#8a6a4a"), p->shirt = hex("#efe6d4"), p->accent = hex("#2f5f4a");

    // Case 9, the hotel room.
    next(16, "NINA PETROVA", "MAID");
    p->face = FaceShape::Round, p->skin = skin::porcelain, p->stature = -0.4, p->build = 0.9;
    p->eyes = EyeShape::Almond, p->iris = iris::grey, p->brows = BrowShape::Soft, p->browWeight = 3.5, p->nose = NoseShape::Button;
    p->mouth = MouthShape::Smile, p->mole = true, p->hair = HairStyle::Bun, p->hairColor = hair::brown;
    p->outfit = Outfit::Blazer, p->clothes = hex("#2f2d3a"), p->shirt = hex("#f4f1ea"), p->jewellery = Jewellery::Studs;

    next(17, "RAJ MEHTA", "BELLHOP");
    p->face = FaceShape::Oval, p->skin = skin::tan, p->stature = 0.2;
    p->eyes = EyeShape::Almond, p->iris = iris::darkBrown, p->brows = BrowShape::Straight, p->browWeight = 5, p->nose = NoseShape::Straight;
    p->mouth = MouthShape::Neutral, p->hair = HairStyle::SidePart, p->hairColor = hair::black;
    p->hat = Hat::Pillbox, p->hatColor = hex("#b8323f"), p->accent = palette::gold;
    p->outfit = Outfit::Uniform, p->clothes = hex("#b8323f"), p->shirt = hex("#f4f1ea");

    // Case 10, the museum.
    next(18, "CLAUDE FONTAINE", "CURATOR");
    p->face = FaceShape::Square, p->skin = skin::brown, p->age = 1, p->stature = 0.5;
    p->eyes = EyeShape::Almond, p->iris = iris::brown, p->brows = BrowShape::Soft, p->nose = NoseShape::Broad, p->mouth = MouthShape::Neutral;
    p->hair = HairStyle::Crew, p->hairColor = hair::saltPepper, p->facialHair = FacialHair::Goatee;
    p->glasses = Glasses::Round, p->glassesColor = hex("#2a2326");
    p->outfit = Outfit::Suit, p->clothes = hex("#3a3f4a"), p->shirt = hex("#f4f1ea"), p->accent = hex("#7a3a8a");

    next(19, "MEI CHEN", "GUARD");
    p->face = FaceShape::Heart, p->skin = skin::warmFair, p->age = 1, p->stature = -0.2, p->build = 0.95;
    p->eyes = EyeShape::Narrow, p->iris = iris::brown, p->brows = BrowShape::Straight, p->browWeight = 3.5, p->nose = NoseShape::Button;
    p->mouth = MouthShape::Smile, p->hair = HairStyle::Long, p->hairColor = hair::black;
    p->hat = Hat::PeakedCap, p->hatColor = hex("#2f3f5f"), p->accent = palette::gold;
    p->outfit = Outfit::Uniform, p->clothes = hex("#2f3f5f"), p->shirt = hex("#dfe6ee");
    return cast;
}

}  // namespace

const Person& castMember(int caseNumber, bool criminal) {
    static const std::array<Person, 20> cast = makeCast();
    const int n = std::clamp(caseNumber, 1, 10);
    return cast[static_cast<std::size_t>(2 * n - (criminal ? 2 : 1))];
}

std::string personDrawing(int caseNumber, bool criminal, const std::string& id) {
    return drawPerson(castMember(caseNumber, criminal), id);
}

}  // namespace art::people
