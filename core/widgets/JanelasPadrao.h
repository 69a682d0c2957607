#pragma once
// The windows that the lower layers show through their hooks: the message
// form for every message and the status window of an e-mail send. Called once
// at the start of every process that shows windows.
void InstalaJanelasPadrao();
