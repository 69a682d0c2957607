#pragma once
// Which book a marriage entry goes in. The letter is the one rule of the
// book ("B0" Livro B, "B1" Livro B-Auxiliar); everything that depends on the
// book (the registry number's kind digit, the pages per book, the front and
// back control) follows from the letter alone, so a registry number always
// names the book the entry is in.
#include "core/base/DataHora.h"

#include <QString>

// Whether a marriage object follows the process's or the registration's rules.
enum class TTipoCadastro { tcProcesso, tcCasamento, tcImportacaoDados };

inline const QString LETRA_LIVRO_B = QStringLiteral("B0");
inline const QString LETRA_LIVRO_B_AUXILIAR = QStringLiteral("B1");

// "C" gives "B0"; "U" gives "B1" when O_RELIGIOSO_UNIAOESTAVEL is "S", else
// "B0" for no date or a date after 01/04/2020 and "B1" up to that day; any
// other type "B1".
QString RetornaLetra_Livro(const QString& p_TipoCasamento, TDateTime p_DataRegistro);

// The book family of acts and seals, by the type's first letter only.
QString RetornaLivro_Formato(const QString& p_TipoCasamento);

struct TParametrosLivroCasamento {
    int TipoLivroCNJ = 0;  // kind digit of the registry number
    int Folhas = 0;        // pages per book
    QString ControlaFV;    // front and back numbered apart
};
// The book's parameters for its letter: "B0" gives kind 2 with the Livro B
// parameters, any other letter kind 3 with the Livro B-Auxiliar ones.
TParametrosLivroCasamento ParametrosLivroCasamento(const QString& p_LetraLivro);
// The same for a type and registration date (through RetornaLetra_Livro).
TParametrosLivroCasamento ParametrosLivroCasamento(const QString& p_TipoCasamento, TDateTime p_DataRegistro);
