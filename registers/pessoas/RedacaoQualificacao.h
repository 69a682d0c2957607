#pragma once
// The wording the qualification paragraphs need of the document routines,
// which live in a layer above this one: the month's name, the proper-name
// casing and the identity number joined with its issuer and state. The
// documents layer installs them when the program starts.
#include <QString>

#include <functional>

struct TRedacaoQualificacao {
    std::function<QString(int p_Mes)> NomeMes;  // in capitals: "MARÇO"
    std::function<QString(const QString& p_Nome)> NomeProprio;
    std::function<QString(const QString& p_Numero, const QString& p_Orgao, const QString& p_UF)> NumeroOrgaoUF;
};

// Process-wide; an empty set of routines removes them.
void DefineRedacaoQualificacao(const TRedacaoQualificacao& p_Redacao);
// The installed routines; raises std::logic_error when none are installed,
// since a paragraph without them would print wrong words.
const TRedacaoQualificacao& RedacaoQualificacao();
