#pragma once

// The ten crime scenes, one file each (Scene<Place>.cpp). Each appends its whole 1024 x 768
// picture, paints and shapes, to `sketch`, so that the case picture can show the same room
// framed small.

#include "SceneKit.h"

namespace art::scene {

void drawLivingRoom(std::string& sketch);  // case 1
void drawOffice(std::string& sketch);      // case 2
void drawKitchen(std::string& sketch);     // case 3
void drawBackAlley(std::string& sketch);   // case 4
void drawWarehouse(std::string& sketch);   // case 5
void drawGarden(std::string& sketch);      // case 6
void drawGarage(std::string& sketch);      // case 7
void drawLibrary(std::string& sketch);     // case 8
void drawHotelRoom(std::string& sketch);   // case 9
void drawMuseum(std::string& sketch);      // case 10

// The scene of case `caseNumber` (1..10), and its title on the case picture ("THE KITCHEN").
void drawScene(int caseNumber, std::string& sketch);
const char* sceneTitle(int caseNumber);

}  // namespace art::scene
