#pragma once

// People drawn from a record: one routine turns a Person into a head-and-shoulders picture
// in a 300 x 400 box (px, y down), so that the twenty suspects of the ten cases differ only
// in their data. The pieces are split by what they draw: the head and face, the hair and
// hats, the body and clothes.
//
// Light comes from the upper left, as in the crime scenes: the shaded side of every shape
// is its right side and its underside, drawn as a darker flat shape, never a blur.

#include <string>
#include <utility>
#include <vector>

#include "Svg.h"

namespace art::people {

enum class FaceShape { Oval, Round, Square, Long, Heart };
enum class EyeShape { Almond, Round, Hooded, Narrow };
enum class BrowShape { Straight, Arched, Soft, Bushy };
enum class NoseShape { Button, Straight, Broad, Pointed };
enum class MouthShape { Neutral, Smile, Grin, Soft, Pursed };
enum class HairStyle { Bald, Receding, Crew, SidePart, Slick, Curly, Afro, Bob, Long, Wavy, Bun, Ponytail, Quiff, Locs };
enum class FacialHair { None, Stubble, Moustache, Goatee, Beard };
enum class Glasses { None, Round, Square, HalfMoon, CatEye };
enum class Hat { None, Cap, FlatCap, Beret, Beanie, ChefHat, SunHat, PeakedCap, Pillbox, HardHat };
enum class Outfit {
    Suit, Tuxedo, Blazer, ShirtTie, Sweater, Turtleneck, Cardigan, ChefJacket, Overalls, Hoodie, Uniform, Polo,
    LeatherJacket, WorkJacket
};
enum class Jewellery { None, Studs, Hoops, Pearls, Chain };

struct Person {
    std::string name;  // as on the line-up plate, upper case
    std::string role;  // one word, upper case
    FaceShape face = FaceShape::Oval;
    Color skin;
    int age = 0;           // 0 young, 1 middle-aged, 2 old: lines on the face
    double stature = 0;    // -1..1: a taller person's head stands higher against the chart
    double build = 1;      // 0.85..1.15: shoulder width
    EyeShape eyes = EyeShape::Almond;
    Color iris;
    BrowShape brows = BrowShape::Soft;
    double browWeight = 4;  // px
    NoseShape nose = NoseShape::Button;
    MouthShape mouth = MouthShape::Neutral;
    bool lipstick = false;
    Color lips;  // lipstick's colour; otherwise the lips are a deeper tone of the skin
    HairStyle hair = HairStyle::Crew;
    Color hairColor;
    FacialHair facialHair = FacialHair::None;
    Glasses glasses = Glasses::None;
    Color glassesColor;
    Hat hat = Hat::None;
    Color hatColor;
    Outfit outfit = Outfit::Sweater;
    Color clothes;  // the main garment
    Color shirt;    // what shows under it: shirt, blouse, T-shirt
    Color accent;   // tie, scarf, trim, badge
    Jewellery jewellery = Jewellery::None;
    bool freckles = false;
    bool mole = false;
};

// Where the parts of a person's head lie in the 300 x 400 box, px.
struct HeadFrame {
    double cx = 150;
    double top = 0, chin = 0;                       // y of the crown and of the chin
    double templeW = 0, cheekW = 0, jawW = 0, chinW = 0;  // half widths of the face
    double eyeY = 0, browY = 0, noseY = 0, mouthY = 0, earY = 0;
    double eyeGap = 0;  // from the middle to each eye's centre
    double neckW = 0;   // half width of the neck
    double shoulderY = 0;  // y where the shoulders meet the neck

    double height() const { return chin - top; }
    // Half the face's width at height y, following its outline; 0 above the crown and below the chin.
    double halfWidthAt(double y) const;
};

HeadFrame frameOf(const Person& person);

// A closed curve through the points (Catmull-Rom, as cubic Béziers), as path data.
std::string smoothClosed(const std::vector<std::pair<double, double>>& points);
// An open curve through the points, as path data.
std::string smoothOpen(const std::vector<std::pair<double, double>>& points);
// The face's outline as path data.
std::string faceOutline(const HeadFrame& frame);

// The pieces, in the order they are laid down. `id` makes the clip paths of one person's
// picture unique within a document.
std::string hairBehind(const Person& person, const HeadFrame& frame);                 // PeopleHair.cpp
std::string body(const Person& person, const HeadFrame& frame, const std::string& id);  // PeopleClothes.cpp
std::string head(const Person& person, const HeadFrame& frame, const std::string& id);  // PeopleHead.cpp
std::string glasses(const Person& person, const HeadFrame& frame);                    // PeopleHead.cpp
std::string hairFront(const Person& person, const HeadFrame& frame);                  // PeopleHair.cpp
std::string hat(const Person& person, const HeadFrame& frame);                        // PeopleHats.cpp

// The whole person, head and shoulders in the 300 x 400 box.
std::string drawPerson(const Person& person, const std::string& id);  // PeopleFaces.cpp

// A rough outline of the whole person, head and shoulders, for the flat shadow they cast.
std::string silhouette(const Person& person, const Style& style);  // PeopleFaces.cpp

// "x,y", as in a transform's centre of rotation.
std::string at(double x, double y);
// A path drawn as a line only, unfilled.
std::string stroked(const std::string& d, const Color& color, double width, double opacity = 1);

// An outlined shape in the house line, px.
constexpr double kOutline = 3;
constexpr double kDetail = 2;

}  // namespace art::people
