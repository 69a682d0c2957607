#pragma once
// Registers, by class name, every form of the registers and the listings
// they open, for the main window's actions: cities (111), maternity units
// (115), nationalities (130), funeral homes (135), other offices (146),
// newspapers (155), indigenous posts (160), ethnic groups (165), cemeteries
// (190), standard texts (195) and judges (300).
void RegistraFormulariosRegistros();
