// The people of the cases, two a case, each described by a record. The two of a case differ
// in face, hair, skin, age and dress; what either looks like says nothing of who did it:
// smiles, glasses, hats, beards and dark clothes are shared out between the guilty and the
// innocent alike.

#include <algorithm>
#include <array>
#include <iterator>

#include "People.h"
#include "game/content/CaseContent.h"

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

// One person of the cast: their record's fields grouped as a reader takes them in.
struct Figure {
    FaceShape face;
    Color skin;
    int age;         // 0 young, 1 middle-aged, 2 old
    double stature;  // -1..1
    double build;    // 0.85..1.15
};
struct Features {
    EyeShape eyes;
    Color iris;
    BrowShape brows;
    double browWeight;  // px
    NoseShape nose;
    MouthShape mouth;
    bool lipstick;
    Color lips;
    bool freckles, mole;
};
struct Hair {
    HairStyle style;
    Color colour;
    FacialHair facial;
};
struct Wear {
    Glasses glasses;
    Color glassesColour;
    Hat hat;
    Color hatColour;
    Jewellery jewellery;
};
struct Dress {
    Outfit outfit;
    Color clothes, shirt, accent;  // unset ones are not drawn by that outfit
};
struct CastRow {
    const char* name;
    const char* role;
    Figure figure;
    Features features;
    Hair hair;
    Wear wear;
    Dress dress;
};

Person personOf(const CastRow& row) {
    Person p;
    p.name = row.name;
    p.role = row.role;
    p.face = row.figure.face, p.skin = row.figure.skin, p.age = row.figure.age, p.stature = row.figure.stature, p.build = row.figure.build;
    const Features& f = row.features;
    p.eyes = f.eyes, p.iris = f.iris, p.brows = f.brows, p.browWeight = f.browWeight, p.nose = f.nose, p.mouth = f.mouth;
    p.lipstick = f.lipstick, p.lips = f.lips, p.freckles = f.freckles, p.mole = f.mole;
    p.hair = row.hair.style, p.hairColor = row.hair.colour, p.facialHair = row.hair.facial;
    p.glasses = row.wear.glasses, p.glassesColor = row.wear.glassesColour, p.hat = row.wear.hat, p.hatColor = row.wear.hatColour;
    p.jewellery = row.wear.jewellery;
    p.outfit = row.dress.outfit, p.clothes = row.dress.clothes, p.shirt = row.dress.shirt, p.accent = row.dress.accent;
    return p;
}

// Case n's criminal, then its innocent suspect: index 2n - 2 and 2n - 1. Each row reads
// name and trade; figure (face, skin, age, stature, build); features (eyes, iris, brows and
// their weight, nose, mouth, lipstick and its colour, freckles, mole); hair (style, colour,
// facial hair); wear (glasses and their colour, hat and its colour, jewellery); dress
// (outfit, clothes, shirt, accent). The table is read when the cast is first asked for, after
// the palette it uses is made.
// Two people a case.
constexpr std::size_t kCastSize = 2 * static_cast<std::size_t>(sleuth::kCaseCount);

std::array<Person, kCastSize> makeCast() {
    const CastRow rows[] = {
        // Case 1, the living room: the criminal, then the innocent suspect.
        {"VICTOR KANE", "BUTLER",
         {FaceShape::Long, skin::fair, 2, 0.6, 0.95},
         {EyeShape::Hooded, iris::grey, BrowShape::Straight, 4, NoseShape::Straight, MouthShape::Soft, false, {}, false, false},
         {HairStyle::Slick, hair::grey, FacialHair::Moustache},
         {Glasses::None, {}, Hat::None, {}, Jewellery::None},
         {Outfit::Tuxedo, hex("#25232d"), hex("#f4f1ea"), hex("#7a2335")}},
        {"ROSA DELGADO", "NANNY",
         {FaceShape::Round, skin::tan, 0, -0.5, 0.9},
         {EyeShape::Round, iris::brown, BrowShape::Arched, 4, NoseShape::Button, MouthShape::Smile, false, {}, false, false},
         {HairStyle::Ponytail, hair::darkBrown, FacialHair::None},
         {Glasses::None, {}, Hat::None, {}, Jewellery::Hoops},
         {Outfit::Sweater, hex("#3f8f7f"), {}, hex("#f2e6c8")}},
        // Case 2, the office: the criminal, then the innocent suspect.
        {"PRIYA NAIR", "ACCOUNTANT",
         {FaceShape::Oval, skin::brown, 1, 0, 0.9},
         {EyeShape::Almond, iris::darkBrown, BrowShape::Arched, 3.5, NoseShape::Straight, MouthShape::Smile, true, hex("#9e3a4c"), false, false},
         {HairStyle::Long, hair::black, FacialHair::None},
         {Glasses::Square, hex("#6b2f4a"), Hat::None, {}, Jewellery::Studs},
         {Outfit::Blazer, hex("#34486b"), hex("#efe3d0"), {}}},
        {"OWEN BRIGGS", "MANAGER",
         {FaceShape::Round, skin::porcelain, 1, 0.3, 1.12},
         {EyeShape::Round, iris::blue, BrowShape::Soft, 4, NoseShape::Broad, MouthShape::Grin, false, {}, false, false},
         {HairStyle::Receding, hair::brown, FacialHair::Beard},
         {Glasses::None, {}, Hat::None, {}, Jewellery::None},
         {Outfit::ShirtTie, hex("#cfe0ef"), {}, hex("#c0392b")}},
        // Case 3, the kitchen: the criminal, then the innocent suspect.
        {"MARCO BELLINI", "CHEF",
         {FaceShape::Square, skin::olive, 1, 0.4, 1.12},
         {EyeShape::Almond, iris::hazel, BrowShape::Bushy, 4, NoseShape::Broad, MouthShape::Smile, false, {}, false, false},
         {HairStyle::Crew, hair::darkBrown, FacialHair::Stubble},
         {Glasses::None, {}, Hat::ChefHat, hex("#f6f4ef"), Jewellery::None},
         {Outfit::ChefJacket, hex("#f4f2ec"), {}, hex("#c0392b")}},
        {"GRETA HOLM", "BAKER",
         {FaceShape::Heart, skin::porcelain, 2, -0.6, 0.9},
         {EyeShape::Round, iris::blue, BrowShape::Soft, 3, NoseShape::Pointed, MouthShape::Soft, false, {}, true, false},
         {HairStyle::Bun, hair::white, FacialHair::None},
         {Glasses::CatEye, hex("#b4506e"), Hat::None, {}, Jewellery::Pearls},
         {Outfit::Cardigan, hex("#d4865a"), palette::paper, hex("#7a4a2e")}},
        // Case 4, the back alley: the criminal, then the innocent suspect.
        {"DUKE MORROW", "COURIER",
         {FaceShape::Long, skin::deep, 0, 0.7, 1.05},
         {EyeShape::Almond, iris::darkBrown, BrowShape::Straight, 5, NoseShape::Broad, MouthShape::Smile, false, {}, false, false},
         {HairStyle::Locs, hair::black, FacialHair::Goatee},
         {Glasses::None, {}, Hat::Cap, hex("#e07a2e"), Jewellery::None},
         {Outfit::Polo, hex("#e07a2e"), {}, palette::paper}},
        {"LENA PARK", "REPORTER",
         {FaceShape::Oval, skin::warmFair, 0, -0.3, 0.9},
         {EyeShape::Narrow, iris::darkBrown, BrowShape::Straight, 3, NoseShape::Button, MouthShape::Neutral, true, hex("#c2434f"), false, false},
         {HairStyle::Bob, hair::black, FacialHair::None},
         {Glasses::None, {}, Hat::Beret, hex("#b8323f"), Jewellery::Studs},
         {Outfit::Turtleneck, hex("#2f3b52"), {}, {}}},
        // Case 5, the warehouse: the criminal, then the innocent suspect.
        {"HANNA VOSS", "FOREWOMAN",
         {FaceShape::Heart, skin::porcelain, 1, 0.2, 1},
         {EyeShape::Almond, iris::green, BrowShape::Soft, 4, NoseShape::Straight, MouthShape::Neutral, false, {}, true, false},
         {HairStyle::Ponytail, hair::blonde, FacialHair::None},
         {Glasses::None, {}, Hat::HardHat, hex("#f2c230"), Jewellery::None},
         {Outfit::WorkJacket, hex("#3f5f7a"), {}, hex("#c8e04a")}},
        {"SAMUEL OKAFOR", "DRIVER",
         {FaceShape::Round, skin::deep, 2, 0.5, 1.1},
         {EyeShape::Hooded, iris::brown, BrowShape::Bushy, 4, NoseShape::Broad, MouthShape::Grin, false, {}, false, false},
         {HairStyle::Crew, hair::grey, FacialHair::Beard},
         {Glasses::None, {}, Hat::FlatCap, hex("#6b5a45"), Jewellery::Chain},
         {Outfit::LeatherJacket, hex("#5a3a26"), hex("#d8c9a8"), {}}},
        // Case 6, the garden: the criminal, then the innocent suspect.
        {"EDITH MOSS", "GARDENER",
         {FaceShape::Oval, skin::fair, 2, -0.4, 0.9},
         {EyeShape::Round, iris::hazel, BrowShape::Soft, 3, NoseShape::Pointed, MouthShape::Smile, false, {}, false, false},
         {HairStyle::Wavy, hex("#d9d4cc"), FacialHair::None},
         {Glasses::Round, hex("#8a5a2e"), Hat::SunHat, hex("#e2c77e"), Jewellery::None},
         {Outfit::Overalls, hex("#4f6f95"), hex("#f3e6c8"), hex("#5f8a4a")}},
        {"FELIX GRANT", "NEIGHBOUR",
         {FaceShape::Long, skin::porcelain, 0, 0.8, 1},
         {EyeShape::Almond, iris::green, BrowShape::Straight, 3.5, NoseShape::Straight, MouthShape::Neutral, false, {}, true, false},
         {HairStyle::Quiff, hair::ginger, FacialHair::Stubble},
         {Glasses::None, {}, Hat::None, {}, Jewellery::None},
         {Outfit::Hoodie, hex("#6f8f4a"), {}, palette::paper}},
        // Case 7, the garage: the criminal, then the innocent suspect.
        {"TONY RIVAS", "MECHANIC",
         {FaceShape::Square, skin::tan, 1, 0, 1.1},
         {EyeShape::Almond, iris::brown, BrowShape::Bushy, 4, NoseShape::Straight, MouthShape::Grin, false, {}, false, false},
         {HairStyle::Curly, hair::black, FacialHair::Moustache},
         {Glasses::None, {}, Hat::Beanie, hex("#5b7f8f"), Jewellery::None},
         {Outfit::Overalls, hex("#47586e"), hex("#e8e0cc"), hex("#d9a53a")}},
        {"JUNE ABERNATHY", "OWNER",
         {FaceShape::Heart, skin::brown, 0, 0.3, 0.92},
         {EyeShape::Almond, iris::hazel, BrowShape::Arched, 4, NoseShape::Button, MouthShape::Smile, true, hex("#8a2f45"), false, false},
         {HairStyle::Afro, hair::black, FacialHair::None},
         {Glasses::None, {}, Hat::None, {}, Jewellery::Hoops},
         {Outfit::LeatherJacket, hex("#9c2f2f"), palette::paper, {}}},
        // Case 8, the library: the criminal, then the innocent suspect.
        {"IRIS LANE", "LIBRARIAN",
         {FaceShape::Oval, skin::fair, 1, -0.2, 0.9},
         {EyeShape::Round, iris::blue, BrowShape::Arched, 3, NoseShape::Pointed, MouthShape::Soft, true, hex("#b04a5a"), false, true},
         {HairStyle::Wavy, hair::auburn, FacialHair::None},
         {Glasses::None, {}, Hat::None, {}, Jewellery::Pearls},
         {Outfit::Cardigan, hex("#5f7a5a"), palette::paper, palette::gold}},
        {"ALDOUS REED", "PROFESSOR",
         {FaceShape::Long, skin::olive, 2, 0.4, 0.95},
         {EyeShape::Hooded, iris::hazel, BrowShape::Bushy, 4, NoseShape::Straight, MouthShape::Pursed, false, {}, false, false},
         {HairStyle::Receding, hair::white, FacialHair::Beard},
         {Glasses::HalfMoon, palette::brass, Hat::None, {}, Jewellery::None},
         {Outfit::Suit, hex("#8a6a4a"), hex("#efe6d4"), hex("#2f5f4a")}},
        // Case 9, the hotel room: the criminal, then the innocent suspect.
        {"NINA PETROVA", "MAID",
         {FaceShape::Round, skin::porcelain, 0, -0.4, 0.9},
         {EyeShape::Almond, iris::grey, BrowShape::Soft, 3.5, NoseShape::Button, MouthShape::Smile, false, {}, false, true},
         {HairStyle::Bun, hair::brown, FacialHair::None},
         {Glasses::None, {}, Hat::None, {}, Jewellery::Studs},
         {Outfit::Blazer, hex("#2f2d3a"), hex("#f4f1ea"), {}}},
        {"RAJ MEHTA", "BELLHOP",
         {FaceShape::Oval, skin::tan, 0, 0.2, 1},
         {EyeShape::Almond, iris::darkBrown, BrowShape::Straight, 5, NoseShape::Straight, MouthShape::Neutral, false, {}, false, false},
         {HairStyle::SidePart, hair::black, FacialHair::None},
         {Glasses::None, {}, Hat::Pillbox, hex("#b8323f"), Jewellery::None},
         {Outfit::Uniform, hex("#b8323f"), hex("#f4f1ea"), palette::gold}},
        // Case 10, the museum: the criminal, then the innocent suspect.
        {"CLAUDE FONTAINE", "CURATOR",
         {FaceShape::Square, skin::brown, 1, 0.5, 1},
         {EyeShape::Almond, iris::brown, BrowShape::Soft, 4, NoseShape::Broad, MouthShape::Neutral, false, {}, false, false},
         {HairStyle::Crew, hair::saltPepper, FacialHair::Goatee},
         {Glasses::Round, hex("#2a2326"), Hat::None, {}, Jewellery::None},
         {Outfit::Suit, hex("#3a3f4a"), hex("#f4f1ea"), hex("#7a3a8a")}},
        {"MEI CHEN", "GUARD",
         {FaceShape::Heart, skin::warmFair, 1, -0.2, 0.95},
         {EyeShape::Narrow, iris::brown, BrowShape::Straight, 3.5, NoseShape::Button, MouthShape::Smile, false, {}, false, false},
         {HairStyle::Long, hair::black, FacialHair::None},
         {Glasses::None, {}, Hat::PeakedCap, hex("#2f3f5f"), Jewellery::None},
         {Outfit::Uniform, hex("#2f3f5f"), hex("#dfe6ee"), palette::gold}},
    };
    static_assert(std::size(rows) == kCastSize, "a criminal and a suspect a case");
    std::array<Person, kCastSize> cast;
    for (std::size_t i = 0; i < cast.size(); ++i) cast[i] = personOf(rows[i]);
    return cast;
}

}  // namespace

const Person& castMember(int caseNumber, bool criminal) {
    static const std::array<Person, kCastSize> cast = makeCast();
    const int n = std::clamp(caseNumber, 1, sleuth::kCaseCount);
    return cast[static_cast<std::size_t>(2 * n - (criminal ? 2 : 1))];
}

std::string personDrawing(int caseNumber, bool criminal, const std::string& id) {
    return drawPerson(castMember(caseNumber, criminal), id);
}

}  // namespace art::people
