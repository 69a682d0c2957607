/*
 * Supplies the protocol screens with the record-kind list and the grid rows 0 to 5 that they have
 * in common.
 */
#include "acts/protocolo/CamposProtocolo.h"

#include <QGridLayout>

QStringList ValoresTipoRegistro()
{
    // The letter before the bar is what gets stored in TIPO, so it must agree with the letters
    // tested in TextoTipoRegistro and in the search query.
    return {QStringLiteral("N | Nascimento"), QStringLiteral("C | Casamento Civil"),
            QStringLiteral("R | Casamento Religioso"), QStringLiteral("U | União Estável"),
            QStringLiteral("O | Óbito"), QStringLiteral("E | Escritura"),
            QStringLiteral("P | Procuração"), QStringLiteral("L | Livro E")};
}

QGridLayout* MontaGradeProtocolo(const TGradeProtocolo& c)
{
    // Created without a parent: the caller must add it to a layout, which then takes ownership.
    auto* g = new QGridLayout;
    g->setVerticalSpacing(22);  // room for the labels above the edits
    g->addWidget(c.Solicitante, 0, 0, 1, 4);
    g->addWidget(c.DDD, 1, 0);
    g->addWidget(c.Telefone, 1, 1);
    g->addWidget(c.RG, 1, 2);
    g->addWidget(c.CPF, 1, 3);
    g->addWidget(c.Tipo, 2, 0, 1, 2);
    g->addWidget(c.Consultar, 2, 2);
    g->addWidget(c.Nome, 3, 0, 1, 4);
    g->addWidget(c.Livro, 4, 0);
    g->addWidget(c.Folha, 4, 1);
    g->addWidget(c.Numero, 4, 2);
    g->addWidget(c.DataEntrega, 5, 0, 1, 2);
    g->addWidget(c.HoraEntrega, 5, 2);
    return g;
}
