#pragma once

// The ten crime scenes, one file each (Scene<Place>.cpp). Each draws its whole 1024 x 768
// picture into a sketch, so that the case picture can show the same room framed small.

#include "SceneKit.h"

namespace art::scene {

void drawLivingRoom(Sketch& sketch);  // case 1
void drawOffice(Sketch& sketch);      // case 2
void drawKitchen(Sketch& sketch);     // case 3
void drawBackAlley(Sketch& sketch);   // case 4
void drawWarehouse(Sketch& sketch);   // case 5
void drawGarden(Sketch& sketch);      // case 6
void drawGarage(Sketch& sketch);      // case 7
void drawLibrary(Sketch& sketch);     // case 8
void drawHotelRoom(Sketch& sketch);   // case 9
void drawMuseum(Sketch& sketch);      // case 10

// The scene of case `caseNumber` (1..10), and its title on the case picture ("THE KITCHEN").
void drawScene(int caseNumber, Sketch& sketch);
const char* sceneTitle(int caseNumber);

}  // namespace art::scene
