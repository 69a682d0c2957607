#pragma once
// One party of a marriage as its documents read it, whichever its table:
// the row, the names read beside it (cities, nationalities, the office of the
// presented certificate, the voter card's city) and the party's word in the
// markers ("NOIVO" or "NOIVA"). The groom's and the bride's documents are
// one routine over this.
#include "entries/comum/DocumentosRegistroCivil.h"
#include "marriage/partes/ParteCasamento.h"

#include <QString>

class TParteDocumento {
public:
    TParteDocumento(const TParteCasamentoCTR& p_Parte, const TDadosAdicionaisParte& p_Nomes, bool p_Noiva);

    bool Noiva() const { return m_Noiva; }
    // "NOIVO" or "NOIVA".
    QString Palavra() const;

    // A column of the party's row: as stored, trimmed, as a date, as a number.
    QString Texto(const char* p_Coluna) const;
    QString Aparado(const char* p_Coluna) const;
    TDateTime Data(const char* p_Coluna) const;
    int Inteiro(const char* p_Coluna) const;
    // A name read beside the row, by its stem: "CIDADENASC" gives
    // CIDADENASCNOIVO or CIDADENASCNOIVA.
    QString Nome(const char* p_Raiz) const;

    // The columns named after the party.
    QString NomeRegistrado() const;  // NOMENOIVO / NOMENOIVA, trimmed
    QString NovoNome() const;        // NOVONOMENOIVO / NOVONOMENOIVA, trimmed
    QString EstadoCivil() const;     // ESTADOCIVILNOIVO / ESTADOCIVILNOIVA
    // "o" or "a": the groom "a" only when his SEXO is "F", the bride "o"
    // only when hers is "M".
    QString LetraGenero() const;

    // The voter card's city and state and the presented certificate's office.
    QString CidadeEleitor() const;
    QString UFEleitor() const;
    QString NomeCartorioCertidao() const;
    QString CidadeCartorioCertidao() const;
    QString UFCartorioCertidao() const;

    // The registration documents as stored, with the marriage's row texts:
    // the licence's issuer "DETRAN/" + its state, "Não consta" for the
    // passport's missing dates.
    TDocumentosCadastro Documentos() const;

private:
    const TParteCasamentoCTR& m_Parte;
    const TDadosAdicionaisParte& m_Nomes;
    bool m_Noiva;
};

// How many of RG, PIS/PASEP, CNH, health card and passport the party has.
int ContaDocumentosContraente(const TParteDocumento& p_Parte);
// The certificate the party presented: empty without its office.
QString DescricaoCertidaoNoivo(const TParteDocumento& p_Noivo);
QString DescricaoCertidaoNoiva(const TParteDocumento& p_Noiva);
// " (falecido em dd/mm/yyyy)", " (falecido)" when the father is marked
// dead, else nothing; the mother's likewise with "falecida".
QString FalecimentoPai(const TParteDocumento& p_Parte);
QString FalecimentoMae(const TParteDocumento& p_Parte);
// The party's qualification in the CRC file: name, birth, birthplace,
// nationality and parents.
QString QualificacaoContraente(const TParteDocumento& p_Parte);
