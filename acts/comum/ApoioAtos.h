#pragma once
// Small pieces the acts' business classes and windows share.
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

// A child widget with its object name.
template <class W>
W* CriaComponente(QWidget* p_Pai, const char* p_Nome)
{
    auto* w = new W(p_Pai);
    w->setObjectName(QString::fromLatin1(p_Nome));
    return w;
}
