#pragma once
// What the documents of the three entries (birth, marriage, death) build
// alike: the annotations with their certificate text, the filiation and
// witnesses sentences, the registration-annotation tables of a person's
// documents, and the book numbers as printed. Each kind passes its own
// table, columns and row texts.
#include "core/base/DataHora.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TDocumentoWord;
class TTabelaWord;

// "#,000" and "#,###,###" with "." between thousands whatever the locale:
// at least three digits, or no digit at all for 0.
QString FormataNumeroLivro(qint64 p_Numero, const QString& p_Formato);

// dd/mm/yyyy for a date above zero, else empty.
QString TextoDataDocumento(TDateTime p_Data);

// One annotation of an entry.
struct TDadosAverbacao {
    TDateTime DataAverbacao;
    QString Imprime_Na_Certidao;  // "S": its own text goes on certificates
    int NumAverba = 0;
    QString Averbacao;
};
using TListaAverbacoes = std::vector<std::unique_ptr<TDadosAverbacao>>;

// Where a kind keeps its annotations.
struct TTabelaAverbacoes {
    const char* Tabela;
    const char* ColunaChave;
    const char* ColunaNumero;
};
inline constexpr TTabelaAverbacoes AVERBACOES_NASCIMENTO{"AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC"};
inline constexpr TTabelaAverbacoes AVERBACOES_OBITO{"AVERBAOBITOS", "CODOBITO", "NUMAVERBAOBITO"};
inline constexpr TTabelaAverbacoes AVERBACOES_CASAMENTO{"AVERBACASAMENTO", "PROCESSO", "NUMAVERBACASA"};

// The entry's annotations by number and, within one number, by date.
TListaAverbacoes CarregaAverbacoes(const TTabelaAverbacoes& p_Tabela, int p_Chave);
// The certificate text of the annotations (empty for none): the printable
// ones numbered, with the office's city, state and date; the notice when one
// is not printed.
QString MontaTextoAverbacoes(const TListaAverbacoes& p_Averbacoes);

// One witness of an entry.
struct TTestemunhaDocumento {
    QString Nome, Profissao, Documento, Dados, Endereco;
};
// "Foram testemunhas: ... e .... ", "Foi testemunha: .... " or empty.
QString MontaTextoTestemunhas(const TTestemunhaDocumento& p_Primeira, const TTestemunhaDocumento& p_Segunda);

// One parent in the filiation sentence: the cities as stored (the sentence
// puts them in proper-name casing).
struct TGenitorFiliacao {
    QString Nome, CidadeNatural, UFNatural, Endereco, Numero, Bairro, CidadeResidencia, UFResidencia;
};
QString MontaFiliacao(bool p_ComResidencias, const TGenitorFiliacao& p_Pai, const TGenitorFiliacao& p_Mae,
                      const QString& p_FiliacaoSocioafetiva);

// A person's registration documents, voter card and blood group, with the
// row texts that differ between the kinds.
struct TDocumentosCadastro {
    QString CNH;
    TDateTime CNH_EXPEDICAO, CNH_VALIDADE;
    QString RG_NUMERO, RG_SIGLAORGAO, RG_UF;
    TDateTime RG_EXPEDICAO;
    QString PIS_PASEP;
    TDateTime PIS_NIT_EXPEDICAO;
    QString PASSAPORTE;
    TDateTime PASSAPORTE_EXPEDICAO, PASSAPORTE_VALIDADE;
    QString CARTAO_SUS;
    QString TITULOELEITORAL, TITULOELEIT_ZONA, TITULOELEIT_SECAO, CidadeTitulo, UFTitulo;
    QString GRUPO_SANG;
    // The licence's state where the kind keeps it (the CRC file names it).
    QString CNH_UF;
    // The kind's texts: the licence's issuer and the passport's missing date.
    QString OrgaoCNH = QStringLiteral("DETRAN");
    QString NaoConstaPassaporte = QStringLiteral("Não Consta");

    bool TemTitulo() const;
    bool TemGrupoSanguineo() const;  // neither empty nor "NI"
};

// How many of passport, RG, PIS/NIS, health card and licence are given.
int ContaDocumentosCadastro(const TDocumentosCadastro& p_Documentos);
// The tables of the markers #TABELA#, #TABTITULO# and #TABSANG#: header row
// then one row per document; 5 columns each.
void PreencheTabelaDocumentos(const TDocumentosCadastro& p_Documentos, TTabelaWord& p_Tabela);
void PreencheTabelaTitulo(const TDocumentosCadastro& p_Documentos, TTabelaWord& p_Tabela);
void PreencheTabelaGrupoSanguineo(const TDocumentosCadastro& p_Documentos, TTabelaWord& p_Tabela);
// The three tables at the template's "#TABELA#", then TABELA and MSG_TABELA.
void MontaTabelasCadastro(TDocumentoWord& p_Documento, const TDocumentosCadastro& p_Documentos);
// The closing notice of MSG_TABELA under placed tables.
QString AvisoAnotacoesCadastro();

// The clerks who sign a document and their titles.
struct TAssinaturasDocumento {
    QString EscreventeAssina, CargoEscreventeAssina, EscreventeFirma, CargoEscreventeFirma;
};
// The office, clerk and logged-user markers of an entry's documents
// (DATAATUAL, NOMECARTÓRIO ... CARGOFIRMA).
void PreencheMarcadoresCartorio(TDocumentoWord& p_Documento, const TAssinaturasDocumento& p_Assinaturas);
// NUMERO_SELO, SELO and the QR codes of the seal-lookup address at three
// scales; nothing without a seal.
void PreencheSeloDocumento(TDocumentoWord& p_Documento, const QString& p_Selo);
// The document written to a working file under TEMP/WORD, named after the
// template and the entry, and handed to the opener: the file, or empty
// after the error's message.
QString EntregaDocumentoWord(TDocumentoWord& p_Documento, const QString& p_Modelo, int p_Codigo);
