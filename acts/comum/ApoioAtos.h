#pragma once
// Small pieces the acts' business classes and windows share.
#include "core/widgets/CriaComponente.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <utility>

class TDataSetMemoria;

// Adds to p_Lista (a null or required list) each column whose condition holds.
void MarcaColunas(QStringList& p_Lista, std::initializer_list<std::pair<const char*, bool>> p_Colunas);

// A window's dataset on the in-process server, with its provider
// "DSPConsulta1" ... "DSPConsulta5" for 0 ... 4.
void LigaDataSetAoServidor(TDataSetMemoria& p_DataSet, int p_Provedor);
