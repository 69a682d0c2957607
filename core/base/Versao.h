#pragma once
// The program's version and the check for a newer registered version.
#include <QString>

// Version of a program file: "major.minor.release", followed by "." and the
// build when p_Tipo is "BUILD" (any case). Only the running program carries
// version information (generated from the project's version at build time);
// any other file, a missing one or an unreadable one answers "0.0.0"
// ("0.0.0.0" with "BUILD"). Never fails.
QString RetornaVersaoArquivo(const QString& p_Arquivo, const QString& p_Tipo);

// Whether p_Segunda is newer than p_Primeira. Versions are
// major.minor.release.build; a missing or non-numeric part counts as 0.
// The major parts are compared as numbers; minor and release are brought to
// two characters (left-padded with "0", or cut to their first two) and
// compared as text; when all that is equal the build decides, as a number.
bool VersaoMaisRecente(const QString& p_Primeira, const QString& p_Segunda);

// True when p_UltimaVersao (the latest version registered for the module) is
// newer than p_VersaoAtual. Then a form given in p_Form is closed, freed and
// the reference cleared. A template so that these routines need no widgets.
template <class TForm>
bool VerificaAtualizacaoVersao(const QString& p_VersaoAtual, const QString& p_UltimaVersao, TForm*& p_Form)
{
    if (!VersaoMaisRecente(p_VersaoAtual, p_UltimaVersao))
        return false;
    if (p_Form) {
        p_Form->close();
        delete p_Form;
        p_Form = nullptr;
    }
    return true;
}

// The running program's version information for an about box: one line
// "caption = value" per entry, each caption padded with blanks to 20
// characters, each line preceded by a line break.
QString ListaInformacoesVersao();
