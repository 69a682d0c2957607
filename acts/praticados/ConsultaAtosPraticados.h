#pragma once
// The acts recorded for one register entry: its principal act and every
// secondary act linked to it, listed for the clerk, who may pick a recent
// one to reprint its label. The record classes give the pieces that tie the
// two queries to their entry.
#include "core/base/DataHora.h"

#include <QString>
#include <QStringList>

class TConsultaAtosPraticados {
public:
    QString SQL_2_AVERBACAO = QStringLiteral("NULL AS NUM_AVERBACAO");
    QString JOIN_TABELA;  // the entry's table joined to M; empty: no principal act
    QString WHERE_1;
    QString WHERE_2;
    QString IDENTIFICACAO;
    QString NOMEPARTE;
    QStringList ATOS_ETIQUETA;  // act codes whose label may be reprinted

    // The whole text: the linked acts, then (with JOIN_TABELA) the principal one.
    QString TextoConsulta() const;

    // Shows the list; with "Reimprimir Etiqueta" the chosen act's
    // ID_MOVIMENTO with its seal number, act code and date; 0 when closed.
    int ConsultaAtosPraticados(QString& p_NumSelo, QString& p_CodAtoTJ, TDateTime& p_DataDoAto) const;

private:
    static QString SQL_1();
    QString SQL_2() const;
};
