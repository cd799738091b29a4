// The eight hidden objects of every case: what each is, its picture's size, and its drawing
// in the tones of the place where it lies. Object 8, the last found, is the case's key
// evidence, of the kind its scans compare.

#include <array>
#include <iterator>

#include "ObjectPieces.h"
#include "Objects.h"
#include "Svg.h"
#include "game/content/CaseContent.h"

namespace art {

namespace {

using namespace piece;

struct Entry {
    const char* name;
    ObjectSize size;
    std::string (*art)();
};

using CaseObjects = std::array<Entry, 8>;

const CaseObjects kObjects[] = {
    // 1, the living room: teal walls, warm boards, a red rug, brass on the shelves.
    {{
        {"a broken pocket watch", {64, 64}, [] { return pocketWatch(palette::brass); }},
        {"a teacup with lipstick", {72, 60}, [] { return teacup(hex("#efe6d6"), hex("#4d7f9a"), hex("#c8323e")); }},
        {"a chewed slipper", {80, 56}, [] { return chewedSlipper(hex("#b0484c"), hex("#6e3a34")); }},
        {"a leather glove", {62, 72}, [] { return glove(hex("#5a3c2c"), hex("#7a5238")); }},
        {"a torn letter", {70, 60}, [] { return tornLetter(palette::cream, hex("#2f4f8a")); }},
        {"a brass door key", {80, 56}, [] { return keyOnFob(hex("#b89046"), hex("#7a4a2e")); }},
        {"a book of matches", {60, 60}, [] { return matchbook(palette::wine, hex("#e8c36a")); }},
        {"a muddy pawprint", {64, 64}, [] { return pawprint(hex("#7a5a3a")); }},
    }},
    // 2, the office: slate walls, a dark carpet, a dark wooden desk, dusk through the blinds.
    {{
        {"a cold cup of coffee", {64, 64}, [] { return coffeeMug(hex("#e9e2d0"), hex("#5a3a24")); }},
        {"a floppy disk", {60, 60}, [] { return floppyDisk(hex("#34425a"), hex("#e9e2d0")); }},
        {"a crumpled note", {64, 60}, [] { return crumpledNote(hex("#ece4cc")); }},
        {"a dropped wallet", {80, 60}, [] { return wallet(palette::woodDark, hex("#8fb08a")); }},
        {"a tape recording", {80, 56}, [] { return cassette(hex("#4a4a52"), hex("#c9b48a")); }},
        {"a bundle of banknotes", {80, 56}, [] { return banknotes(hex("#9fbf8f"), hex("#e9e2d0")); }},
        {"a pinned photograph", {60, 72}, [] { return photograph(palette::paper, hex("#9fb8c8")); }},
        {"a glass with a fingerprint", {60, 72}, [] { return whiskyGlass(hex("#d5e6ea"), palette::ochre); }},
    }},
    // 3, the kitchen: butter walls, mint cupboards, a cream and sage chequered floor.
    {{
        {"an oven glove", {64, 72}, [] { return ovenGlove(palette::rose, hex("#f1e6c8")); }},
        {"a bottle of poison", {56, 80}, [] { return poisonBottle(hex("#4f7a4a"), hex("#e8dcc0")); }},
        {"a sprung mousetrap", {80, 56}, [] { return mousetrap(palette::woodPale, palette::chrome); }},
        {"a shopping receipt", {56, 80}, [] { return receipt(hex("#f6f2e6")); }},
        {"a bottle of sleeping pills", {56, 72}, [] { return pillBottle(hex("#d9862e"), hex("#f4efe4")); }},
        {"a postcard from the sea", {80, 56}, [] { return postcard(hex("#f4efe4"), hex("#7fb5c8")); }},
        {"a stopped kitchen timer", {64, 64}, [] { return kitchenTimer(hex("#d9483c"), hex("#f6efdc")); }},
        {"a handwritten note", {64, 76}, [] { return handwrittenNote(hex("#fbf7ec"), hex("#3f7fa0")); }},
    }},
    // 4, the back alley at night: dark brick, wet cobbles, a green dumpster, lamplight.
    {{
        {"a crushed cigarette pack", {56, 72}, [] { return cigarettePack(hex("#9a3a3c"), hex("#cfc4ae")); }},
        {"a cracked mobile phone", {56, 80}, [] { return mobilePhone(hex("#2a2a34"), hex("#3b4a6a"), true); }},
        {"a dropped torch", {80, 56}, [] { return torch(hex("#3a3a44"), hex("#8e96a0")); }},
        {"a cut padlock", {60, 72}, [] { return brokenPadlock(hex("#7a7468"), hex("#9aa2ac")); }},
        {"a baseball cap", {80, 60}, [] { return baseballCap(hex("#34425a"), hex("#2a3448")); }},
        {"a striped scarf", {60, 80}, [] { return scarf(hex("#93393a"), hex("#cfc4ae")); }},
        {"a marked street map", {80, 60}, [] { return streetMap(hex("#cfc6b0"), hex("#c9a040")); }},
        {"a company's business card", {88, 56}, [] { return businessCard(hex("#d9d3c6"), hex("#2f5f8a")); }},
    }},
    // 5, the warehouse: grey concrete, blue and orange racking, pale crates, cool daylight.
    {{
        {"a walkie-talkie", {56, 84}, [] { return walkieTalkie(hex("#3a3a44"), hex("#d9a43a")); }},
        {"a shipping manifest", {60, 76}, [] { return clipboard(palette::woodMid, hex("#f0ebe0")); }},
        {"a hard hat", {80, 60}, [] { return hardHat(hex("#e0a83a")); }},
        {"a coil of rope", {72, 64}, [] { return ropeCoil(hex("#c9a468")); }},
        {"a stolen jewellery box", {72, 60}, [] { return jewelleryBox(palette::wine, palette::brass); }},
        {"a bag of money", {64, 72}, [] { return moneyBag(hex("#b8a27a"), hex("#7a5238")); }},
        {"a key on a numbered tag", {56, 80}, [] { return keyOnTag(hex("#6a6e78"), hex("#d9c79a"), "7"); }},
        {"a dusty fingerprint", {64, 64}, [] { return dustedFingerprint(hex("#9a968e"), hex("#c9a468")); }},
    }},
    // 6, the garden: a striped lawn, stone path, flowerbeds, a sage shed under a big tree.
    {{
        {"a wristwatch", {80, 56}, [] { return wristwatch(hex("#7a4a2e"), palette::brass); }},
        {"a packet of seeds", {56, 76}, [] { return seedPacket(hex("#d9b84a"), hex("#d85a8a")); }},
        {"a pair of sunglasses", {80, 56}, [] { return sunglasses(hex("#3a3440"), hex("#4a5a6a")); }},
        {"a pair of binoculars", {80, 64}, [] { return binoculars(hex("#3b5a3a"), hex("#2a3a2a")); }},
        {"a box of cartridges", {72, 60}, [] { return cartridgeBox(hex("#c9a468"), hex("#d9a43a")); }},
        {"a silver lighter", {56, 72}, [] { return lighter(hex("#b8bec4")); }},
        {"a straw hat", {88, 60}, [] { return strawHat(hex("#e0c070"), palette::wine); }},
        {"a revolver and a bullet", {88, 64}, [] { return revolver(hex("#5a6068"), hex("#7a4a2e"), hex("#d9a43a")); }},
    }},
    // 7, the garage: grey blocks, pale concrete with oil stains, a red car, tools on pegboard.
    {{
        {"a car key", {56, 80}, [] { return carKeyFob(hex("#2a2a34"), hex("#b8bec4")); }},
        {"an oily rag", {72, 60}, [] { return oilyRag(hex("#c0605a"), hex("#3a3034")); }},
        {"a can of spray paint", {56, 84}, [] { return sprayCan(hex("#3f6fa0"), palette::chrome); }},
        {"a false number plate", {88, 56}, [] { return numberPlate(hex("#ece6d0"), "KX 5107"); }},
        {"a roll of tape", {64, 64}, [] { return ductTape(hex("#a8b0ba")); }},
        {"a hubcap", {72, 72}, [] { return hubcap(palette::chrome); }},
        {"a crushed soda can", {56, 72}, [] { return sodaCan(hex("#3f8a5a"), hex("#e8e2d0")); }},
        {"an oily shoe print", {64, 88}, [] { return shoePrint(hex("#3a3436"), hex("#9a978f")); }},
    }},
    // 8, the library: deep green walls, mahogany shelves, lamplight, a red and navy rug.
    {{
        {"a torn-out page", {64, 76}, [] { return tornPage(hex("#e8dcc0")); }},
        {"an hourglass", {56, 80}, [] { return hourglass(hex("#6e3a2a"), palette::woodPale); }},
        {"a spectacles case", {80, 56}, [] { return spectaclesCase(palette::woodDark, palette::wine); }},
        {"a locked diary", {60, 76}, [] { return leatherNotebook(hex("#7a2f34"), hex("#5a2a2a")); }},
        {"an inkwell and quill", {64, 76}, [] { return inkwellQuill(hex("#2f3a5a"), hex("#efe6d6")); }},
        {"a library card", {80, 56}, [] { return libraryCard(hex("#c9a468"), hex("#f0e8d4")); }},
        {"a jewelled brooch", {60, 60}, [] { return brooch(palette::brass, hex("#3f9a6a")); }},
        {"a contact lens", {80, 56}, [] { return contactLensCase(hex("#4f9a9a"), hex("#7ab8e0")); }},
    }},
    // 9, the hotel room: plum walls, cream panelling, a white bed with a plum runner, lamplight.
    {{
        {"a bottle of perfume", {56, 72}, [] { return perfumeBottle(hex("#e0a0b8"), palette::brass); }},
        {"a hotel key card", {80, 56}, [] { return keyCard(hex("#f4efe4"), hex("#6a3a5a")); }},
        {"a pearl necklace", {72, 64}, [] { return pearlNecklace(hex("#f0e8dc"), palette::brass); }},
        {"a luggage tag", {56, 80}, [] { return luggageTag(hex("#7a4a2e"), hex("#5a3a28")); }},
        {"a red high-heeled shoe", {80, 64}, [] { return highHeel(hex("#a8303a"), hex("#3a2230")); }},
        {"a cigar in an ashtray", {80, 56}, [] { return ashtrayCigar(hex("#b8d0d8"), hex("#7a4a2e")); }},
        {"a do-not-disturb sign", {56, 84}, [] { return doNotDisturbSign(hex("#e8d8a8"), hex("#6a2a44")); }},
        {"a torn-off coat button", {64, 64}, [] { return coatButton(hex("#4a3060"), hex("#d9c79a")); }},
    }},
    // 10, the museum: deep red walls, gilt frames, a cream and grey marble floor.
    {{
        {"an audio guide", {56, 84}, [] { return audioGuide(hex("#3a3a44"), hex("#9fc89a")); }},
        {"a shard of the case's glass", {72, 64}, [] { return glassShard(hex("#bcd8e0")); }},
        {"a museum ticket", {80, 56}, [] { return ticket(hex("#efe6d0"), palette::wine, "MUSEUM"); }},
        {"a fallen ruby", {64, 56}, [] { return gemstone(hex("#a8283a")); }},
        {"an ancient gold coin", {64, 64}, [] { return goldCoin(hex("#d9a43a")); }},
        {"the thief's calling card", {80, 56}, [] { return callingCard(palette::ink, hex("#d9b44a")); }},
        {"a torn floor plan", {80, 60}, [] { return floorPlan(hex("#3f6fa0")); }},
        {"a hairbrush with hairs", {88, 56}, [] { return hairbrush(palette::woodMid, hex("#e0a050")); }},
    }},
};

const Entry& entry(int caseNumber, int index) {
    static_assert(std::size(kObjects) == sleuth::kCaseCount, "one row of objects a case");
    const int n = caseNumber < 1 ? 1 : caseNumber > sleuth::kCaseCount ? sleuth::kCaseCount : caseNumber;
    const int k = index < 0 ? 0 : index > 7 ? 7 : index;
    return kObjects[n - 1][static_cast<std::size_t>(k)];
}

}  // namespace

std::string objectArt(int caseNumber, int index) { return entry(caseNumber, index).art(); }

std::string objectName(int caseNumber, int index) { return entry(caseNumber, index).name; }

ObjectSize objectSize(int caseNumber, int index) { return entry(caseNumber, index).size; }

}  // namespace art
