#pragma once

// The hidden objects' drawings, each in a 100 x 100 box (y down), centred on (50, 50) and
// filling the crop that its picture shows (see Objects.h): a landscape piece spans x 0..100
// and about y 18..82, a portrait one the other way round. Colours are parameters, so that
// an object can take the tones of the place it lies in.
//
// The same house look as the scenes: ink outline, flat fill, one shade, one highlight.

#include <string>
#include <vector>

#include "Svg.h"

namespace art::piece {

constexpr double kEdge = 3.4;  // outline of an object's silhouette, box units
constexpr double kFine = 2.0;  // outline of its details, box units

// Path data for the common outlines.
std::string dRect(double x, double y, double w, double h, double radius = 0);
std::string dCircle(double cx, double cy, double r);
std::string dEllipse(double cx, double cy, double rx, double ry);
// Several outlines merged into one silhouette: the ink first under all, then the fill.
std::string silhouette(const std::vector<std::string>& outlines, const Color& fill, double edge = kEdge);
// A wavy line of handwriting from (x, y), `length` long.
std::string scrawl(double x, double y, double length, const Color& ink, double width, unsigned seed);
// Markup turned by `degrees` about (cx, cy).
std::string turned(const std::string& markup, double degrees, double cx = 50, double cy = 50);

// Marks and traces (ObjectMarks.cpp).
std::string pawprint(const Color& mud);
std::string dustedFingerprint(const Color& dust, const Color& surface);
std::string fingerprintSwirl(double cx, double cy, double rx, double ry, const Color& color, double width);
std::string shoePrint(const Color& oil, const Color& concrete);

// Paper (ObjectPaper.cpp).
std::string tornLetter(const Color& paper, const Color& ink);
std::string crumpledNote(const Color& paper);
std::string handwrittenNote(const Color& paper, const Color& magnet);
std::string matchbook(const Color& cover, const Color& print);
std::string businessCard(const Color& card, const Color& logo);
std::string photograph(const Color& border, const Color& sky);
std::string receipt(const Color& paper);
std::string postcard(const Color& paper, const Color& picture);
std::string ticket(const Color& paper, const Color& band, const std::string& word);
std::string streetMap(const Color& paper, const Color& roads);
std::string floorPlan(const Color& blue);
std::string tornPage(const Color& paper);
std::string libraryCard(const Color& pocket, const Color& card);
std::string leatherNotebook(const Color& leather, const Color& strap);
std::string luggageTag(const Color& tag, const Color& string);
std::string doNotDisturbSign(const Color& card, const Color& text);
std::string seedPacket(const Color& packet, const Color& flower);
std::string clipboard(const Color& board, const Color& paper);
std::string banknotes(const Color& note, const Color& band);
std::string callingCard(const Color& card, const Color& mark);
std::string floppyDisk(const Color& body, const Color& label);
std::string cassette(const Color& body, const Color& label);
std::string cigarettePack(const Color& pack, const Color& band);
std::string keyCard(const Color& card, const Color& stripe);

// Things people carry (ObjectPersonal.cpp).
std::string pocketWatch(const Color& metal);
std::string teacup(const Color& china, const Color& pattern, const Color& lipstick);
std::string chewedSlipper(const Color& felt, const Color& sole);
std::string glove(const Color& leather, const Color& cuff);
std::string keyOnFob(const Color& metal, const Color& leather);
std::string coffeeMug(const Color& mug, const Color& coffee);
std::string wallet(const Color& leather, const Color& note);
std::string whiskyGlass(const Color& glass, const Color& drink);
std::string mobilePhone(const Color& body, const Color& screen, bool cracked);
std::string baseballCap(const Color& cloth, const Color& peak);
std::string scarf(const Color& wool, const Color& stripe);
std::string wristwatch(const Color& strap, const Color& metal);
std::string sunglasses(const Color& frame, const Color& lens);
std::string binoculars(const Color& body, const Color& grip);
std::string lighter(const Color& metal);
std::string strawHat(const Color& straw, const Color& band);
std::string carKeyFob(const Color& body, const Color& metal);
std::string spectaclesCase(const Color& shell, const Color& lining);
std::string brooch(const Color& metal, const Color& gem);
std::string perfumeBottle(const Color& glass, const Color& cap);
std::string pearlNecklace(const Color& pearl, const Color& clasp);
std::string highHeel(const Color& leather, const Color& sole);
std::string coatButton(const Color& button, const Color& thread);
std::string contactLensCase(const Color& body, const Color& lens);
std::string hairbrush(const Color& wood, const Color& hair);
std::string audioGuide(const Color& body, const Color& screen);
std::string gemstone(const Color& gem);
std::string goldCoin(const Color& gold);
std::string ovenGlove(const Color& cloth, const Color& trim);
std::string pillBottle(const Color& bottle, const Color& cap);
std::string poisonBottle(const Color& glass, const Color& label);
std::string kitchenTimer(const Color& body, const Color& face);
std::string hourglass(const Color& wood, const Color& sand);
std::string inkwellQuill(const Color& ink, const Color& feather);
std::string ashtrayCigar(const Color& dish, const Color& cigar);
std::string walkieTalkie(const Color& body, const Color& accent);
std::string jewelleryBox(const Color& box, const Color& trim);
std::string moneyBag(const Color& sack, const Color& tie);
std::string hardHat(const Color& shell);
std::string sodaCan(const Color& can, const Color& band);
std::string glassShard(const Color& glass);

// Tools and hardware (ObjectTools.cpp).
std::string mousetrap(const Color& wood, const Color& metal);
std::string torch(const Color& body, const Color& metal);
std::string brokenPadlock(const Color& body, const Color& shackle);
std::string ropeCoil(const Color& rope);
std::string keyOnTag(const Color& metal, const Color& tag, const std::string& label);
std::string cartridgeBox(const Color& card, const Color& brass);
std::string revolver(const Color& steel, const Color& grip, const Color& brass);
std::string oilyRag(const Color& cloth, const Color& oil);
std::string sprayCan(const Color& can, const Color& cap);
std::string numberPlate(const Color& plate, const std::string& number);
std::string ductTape(const Color& tape);
std::string hubcap(const Color& metal);

}  // namespace art::piece
