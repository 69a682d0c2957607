#pragma once
// The user-control layer's built-in texts: window captions, labels, messages
// and the default table and column names, in four languages, found by name.
#include <QString>

#include <cstddef>

enum class TUCLanguage { ucPortuguesBr, ucEnglish, ucSpanish, ucFrench };

struct TParIdioma {
    const char* nome;
    const char* texto;  // UTF-8
};

struct TTabelaIdioma {
    const TParIdioma* pares;
    std::size_t quantidade;
};

// The pairs of a language; a value outside the four gives the Portuguese ones.
TTabelaIdioma TabelaIdioma(TUCLanguage p_Idioma);

// The text of a name in a language, the name compared without case; with a
// name given twice the last pair wins; an unknown name gives an empty text.
QString TextoIdioma(TUCLanguage p_Idioma, const QString& p_Nome);
