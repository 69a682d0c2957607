#pragma once
// Running processes and pictures of the screen.
#include <QByteArray>
#include <QImage>
#include <QString>

// True when a running process's executable file name, or its full path,
// equals p_Executavel without regard to case. Processes are read from /proc:
// the executable's link and, where that cannot be read (another user's
// process) or the program runs under an emulator, the first word of its
// command line.
bool ProcessoEmExecucao(const QString& p_Executavel);

// A picture of the whole primary screen (its width by its height); a null
// image when there is no screen.
QImage CapturaTela();
// That picture as compressed JPEG data; empty when there is no picture.
QByteArray CapturaTelaJPEG();
