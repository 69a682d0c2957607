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

// Where a kind keeps its annotations (its description names one of these).
struct TTabelaAverbacoes {
    const char* Tabela;
    const char* ColunaChave;
    const char* ColunaNumero;
};
inline constexpr TTabelaAverbacoes AVERBACOES_NASCIMENTO{"AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC"};
inline constexpr TTabelaAverbacoes AVERBACOES_OBITO{"AVERBAOBITOS", "CODOBITO", "NUMAVERBAOBITO"};
inline constexpr TTabelaAverbacoes AVERBACOES_CASAMENTO{"AVERBACASAMENTO", "PROCESSO", "NUMAVERBACASA"};
inline constexpr TTabelaAverbacoes AVERBACOES_LIVROE{"AVERBALIVROE", "CODLIVROE", "NUMAVERBALIVROE"};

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
    // The kind's texts: the licence's issuer and the passport's missing date.
    QString OrgaoCNH = QStringLiteral("DETRAN");
    QString NaoConstaPassaporte = QStringLiteral("Não Consta");
    // The death's: the notice under the tables follows the voter card and
    // the blood group alone; the licence's state in the CRC file; one empty
    // document in the CRC file when none of the five is given.
    bool AvisoSoPorTituloOuSangue = false;
    QString UFCNH;
    bool DocumentoVazioNoCRC = false;

    bool TemTitulo() const;
    bool TemGrupoSanguineo() const;  // neither empty nor "NI"
};

// The registration documents of an entry of any kind, from its columns of
// the same names; the voter card's city and state are the caller's.
template <class TEntrada>
TDocumentosCadastro DocumentosCadastroDaEntrada(const TEntrada& o)
{
    TDocumentosCadastro d;
    d.CNH = o.CNH;
    d.CNH_EXPEDICAO = o.CNH_EXPEDICAO;
    d.CNH_VALIDADE = o.CNH_VALIDADE;
    d.RG_NUMERO = o.RG_NUMERO;
    d.RG_SIGLAORGAO = o.RG_SIGLAORGAO;
    d.RG_UF = o.RG_UF;
    d.RG_EXPEDICAO = o.RG_EXPEDICAO;
    d.PIS_PASEP = o.PIS_PASEP;
    d.PIS_NIT_EXPEDICAO = o.PIS_NIT_EXPEDICAO;
    d.PASSAPORTE = o.PASSAPORTE;
    d.PASSAPORTE_EXPEDICAO = o.PASSAPORTE_EXPEDICAO;
    d.PASSAPORTE_VALIDADE = o.PASSAPORTE_VALIDADE;
    d.CARTAO_SUS = o.CARTAO_SUS;
    d.TITULOELEITORAL = o.TITULOELEITORAL;
    d.TITULOELEIT_ZONA = o.TITULOELEIT_ZONA;
    d.TITULOELEIT_SECAO = o.TITULOELEIT_SECAO;
    d.GRUPO_SANG = o.GRUPO_SANG;
    return d;
}

// How many of passport, RG, PIS/NIS, health card and licence are given.
int ContaDocumentosCadastro(const TDocumentosCadastro& p_Documentos);
// The tables of the markers #TABELA#, #TABTITULO# and #TABSANG#: header row
// then one row per document; 5 columns each.
void PreencheTabelaDocumentos(const TDocumentosCadastro& p_Documentos, TTabelaWord& p_Tabela);
void PreencheTabelaTitulo(const TDocumentosCadastro& p_Documentos, TTabelaWord& p_Tabela);
void PreencheTabelaGrupoSanguineo(const TDocumentosCadastro& p_Documentos, TTabelaWord& p_Tabela);
// The three tables at the template's "#TABELA#", then TABELA and MSG_TABELA.
void MontaTabelasCadastro(TDocumentoWord& p_Documento, const TDocumentosCadastro& p_Documentos);

// The filler texts a marker gets when its value is empty, from the office's
// parameters: names 15 times, addresses 15, 8, 2 or 1 time, documents and
// profession 6 times; an empty parameter gives no filler.
struct TPreenchimentos {
    QString Nomes, Endereco15, Endereco8, Endereco2, Endereco1, DocProf;
    static TPreenchimentos DoCartorio();
};

// Fills a document's markers: a value by its type with the text for an empty
// one (the six forms of the variable), or a long text.
class TPreencheMarcadores {
public:
    explicit TPreencheMarcadores(TDocumentoWord& p_Documento)
        : m_Documento(p_Documento)
    {
    }
    void operator()(const char* p_Marcador, const QString& p_Valor, const QString& p_Vazio = QString(),
                    const char* p_Tipo = "TEXTO") const;
    void Longo(const char* p_Marcador, const QString& p_Texto) const;

private:
    TDocumentoWord& m_Documento;
};

// The office's markers: name, titular, city, address, district and postal
// code, telephone, e-mail, and the official in office with the position.
void PreencheDadosCartorioWord(TDocumentoWord& p_Documento);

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
