#pragma once
// The annotation forms of the three entries, opened by their class names:
// the record form hands the entry's lines (name "=" value) as the form's
// item "NOVO", a property of the form, and the form restricts its list to
// that entry's annotations. While no such form is registered nothing opens.
#include "core/base/DataHora.h"

#include <QString>
#include <QStringList>

namespace AverbacaoRegistro {
inline const QString CLASSE_NASCIMENTO = QStringLiteral("TFrmAverbaNascimento");
inline const QString CLASSE_OBITO = QStringLiteral("TFrmAverbaObito");
inline const QString CLASSE_CASAMENTO = QStringLiteral("TFrmAverbaCasamento");
// The item "NOVO" of the form's string holder "JvMultiStringHolder_Acao".
inline constexpr const char* PROP_NOVO = "JvMultiStringHolder_Acao_NOVO";

// The lines of each kind, the date in the screen's format (dd/mm/yyyy).
QStringList LinhasNascimento(int p_CodNascimento, TDateTime p_DataRegistro, const QString& p_Nome);
QStringList LinhasObito(int p_CodObito, TDateTime p_DataRegistro, const QString& p_Nome);
QStringList LinhasCasamento(int p_Processo, TDateTime p_DataRegistro, const QString& p_FormatoLivro,
                            const QString& p_Nome);
}  // namespace AverbacaoRegistro

// Shows the annotation form of that class modally with the lines as its
// item "NOVO"; false, with nothing shown, when the class is not registered.
bool AbreAverbacaoRegistro(const QString& p_Classe, const QStringList& p_LinhasNovo);
