#pragma once
// Which court acts a record form may charge in each situation, and the
// dialog in which the clerk chooses one, its value kind and requester.
#include "acts/comum/GrupoAtos.h"
#include "shell/atos/TipoDeDados.h"

#include <QString>
#include <QStringList>

class TSelo_Controller {
public:
    QString ListaDeAtos;  // "501, 502, ..." of the current group
    int NumProtocolo = 0;
    // The base values and exchange the dialog computed the emolument with,
    // in its order: recording with the same gives the amount shown.
    QStringList ValoresCalculados;
    QString PermutaCalculada = QStringLiteral("N");

    void PreencheListaDeAtos(TGrupoAtos p_GrupoAto);
    static QString ListaDoGrupo(TGrupoAtos p_GrupoAto);

    // The chosen act code (> 0), 0 for "Somente consulta", -1 when cancelled.
    int RetornaCodigoAto(TGrupoAtos p_GrupoAto, TTipoValorAto p_ValorAto_In, TTipoValorAto& p_ValorAto_Out,
                         TRequerenteAto& p_Requerente, QString& p_NomeParte, const QStringList* p_FaixaDeValores,
                         const QString& p_Permuta, bool p_PreSelecionadoGerarLanc, int p_Livro, int p_Folha,
                         int p_Termo, const QString& p_AtoPadrao);
};
