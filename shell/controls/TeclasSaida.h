#pragma once
// The last key the application's key handler saw, and the exit tests that
// the exit handlers of forms read to decide whether to move on.
// The key handler clears both flags at every key-down and mouse press and
// sets them for Enter/Tab and Shift+Tab key-downs; nothing else writes them.
void DefineUltimaTeclaEnterTab(bool p_Valor);
void DefineUltimaTeclaShiftTab(bool p_Valor);
bool UltimaTeclaEnterTab();
bool UltimaTeclaShiftTab();

// True when p_Saiu is true and the last key-down was Enter or Tab.
bool SaiuComEnterTab(bool p_Saiu);
// True when p_Saiu is true and the last key-down was Tab with Shift held.
bool SaiuComShiftTab(bool p_Saiu);
