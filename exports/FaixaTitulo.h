#pragma once
// The dark strip with the header that every export form opens with.
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// The strip "JvGHPnlTitulo", its header label "LblTitulo" in p_Titulo.
QFrame* CriaFaixaTitulo(QWidget* p_Pai, const QString& p_Texto, QLabel*& p_Titulo);
