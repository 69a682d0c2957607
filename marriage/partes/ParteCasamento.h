#pragma once
// The two parties of a marriage process, NOIVO and NOIVA, are one design:
// the same columns, checks and section copies, told once here over the
// table of what differs between the two tables (column names holding the
// party word, the roles of the city columns, the words of the messages,
// the look-up grid and the names query).
#include "entries/comum/RegistroCivilCTR.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// What differs between the first and the second party.
struct TDiferencasParte {
    QString Chave;             // CODNOIVO / CODNOIVA
    QString Nome;              // NOMENOIVO / NOMENOIVA
    QString NovoNome;          // NOVONOMENOIVO / NOVONOMENOIVA
    QString EstadoCivil;       // ESTADOCIVILNOIVO / ESTADOCIVILNOIVA
    QString NomeFonetico;      // NOMENOIVO_FONETICO / NOMENOIVA_FONETICO
    QString NovoNomeFonetico;  // NOVONOMENOIVO_FONETICO / NOVONOMENOIVA_FONETICO
    // City columns by role.
    QString CidadeResidencia, CidadeNascimento;
    QString CidadeResidenciaPai, CidadeNascimentoPai;
    QString CidadeResidenciaMae, CidadeNascimentoMae;
    // Defaults of a new party.
    QString Sexo;
    QString GrupoSanguineo;  // empty: none
    // Words: "do Noivo" / "da Noiva", "pelo Noivo" / "pela Noiva", "do noivo" / "da noiva".
    QString DaParte, PelaParte, DaParteMinusculo;
    // Look-up grid.
    QString SelectConsulta, FromConsulta, FiltroConsulta, OrdemConsulta;
    // The names read for documents (the party's key is appended).
    QString ConsultaNomes;
};

// The names of cities, nationalities and the certificate's office of one
// party, read for its documents. Each holder keeps the values of the party
// it was loaded for.
class TDadosAdicionaisParte {
public:
    virtual ~TDadosAdicionaisParte() = default;
    // The value named after its column in the names query (empty when absent).
    QString Valor(const QString& p_Nome) const { return m_Valores.value(p_Nome); }
    void DefineValor(const QString& p_Nome, const QString& p_Valor) { m_Valores.insert(p_Nome, p_Valor); }
    // The 21 names, in the query's order.
    const QStringList& Nomes() const { return m_Nomes; }

protected:
    explicit TDadosAdicionaisParte(QStringList p_Nomes);

private:
    QStringList m_Nomes;
    QMap<QString, QString> m_Valores;
};

// The person and documents section of the screen.
struct TDadosPessoaParte {
    QString Nome, NovoNome, Profissao, EstadoCivil;
    QString Endereco, Bairro, NumeroPredio, CEP, Complemento;
    QString Sexo, DocIdent;
    QString RG_Numero, RG_OrgaoEmissor, RG_SiglaOrgao, RG_UF;
    QString CPF;
    TDateTime RG_Expedicao;
    QString PIS_PASEP;
    TDateTime PIS_NIT_EXPEDICAO;
    QString Passaporte;
    TDateTime Passaporte_Expedicao, Passaporte_Validade;
    QString Cartao_SUS;
    QString TituloEleitor, TituloEleitor_ZONA, TituloEleitor_SECAO;
    int CodCidade_Titulo = 0;
    QString Grupo_Sanguineo, Email;
    QString CNH, CNH_UF;
    TDateTime CNH_Expedicao, CNH_Validade;
    int CodCidadeRes = 0, CodCidadeNasc = 0, CodNacionalidade = 0;
    TDateTime DataNascimento;
    QString UltimoConjuge, Procurador, Tutor, ARogo;
    QString ConsentimentoPai, ConsentimentoMae;
};

// The father's or the mother's section.
struct TDadosGenitorParte {
    QString Nome, Doc, Falecido, Profissao, EstadoCivil, Endereco, NumPredio, Bairro;
    int CodCidadeRes = 0, CodCidadeNasc = 0;
    TDateTime DataNasc, DataObito;
    int CodNacionalidade = 0;
};

// The presented certificate's section.
struct TDadosCertidaoParte {
    QString Letra_E_LivroReg;  // the letter, then the book number ("A123")
    int FolhaReg = 0, TermoReg = 0;
    QString FVLivroReg;
    TDateTime DataCasamento_CRC;
    QString CNRC_CI;
    int CodCidadeCartCert = 0, CodCartorioReg = 0;
    TDateTime DataCadastro;
};

class TParteCasamentoCTR : public TRegistroCivilCTR {
public:
    // "S" when the party is keyed in from an old entry of the archive; lives
    // for one save.
    QString ACERVO = QStringLiteral("N");

    virtual const TDiferencasParte& Diferencas() const = 0;

    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    // The parties ask for no release.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    int Chave() const { return Valor(Diferencas().Chave).toInt(); }

    // The presented certificate is whole when none or all of its letter,
    // book, page, term and office are given.
    bool ValidaDadosCertidao(bool p_MostraMensagem) const;

    // The checks of a save, in order; the first refusal ends them.
    bool ValidaDados();
    void DefineListasNulos();

    // Section copies: True, or "Erro ocorrido:" with the reason and False.
    bool Dados_DaPessoa_Para_Classe(const TDadosPessoaParte& p_Dados);
    bool Dados_DoPai_Para_Classe(const TDadosGenitorParte& p_Dados);
    bool Dados_DaMae_Para_Classe(const TDadosGenitorParte& p_Dados);
    bool Dados_OutrosDados_Para_Classe(const TDadosCertidaoParte& p_Dados);

protected:
    // Fills p_Dados from the names query of the party p_Codigo; a party
    // without residence or birthplace leaves every value empty.
    static void CarregaDadosAdicionais(const TDiferencasParte& p_Diferencas, int p_Codigo,
                                       TDadosAdicionaisParte& p_Dados);
    // A new party with the defaults of its table.
    void PreencheNovoRegistro();

private:
    // The key shown by NovoRegistro is a preview: the insertion takes the
    // generator's next value in its place.
    int m_ChavePrevia = 0;

    QString Texto(const QString& p_Coluna) const { return Valor(p_Coluna).toString(); }
    void DefineTexto(const QString& p_Coluna, const QString& p_Valor) { DefineValor(p_Coluna, p_Valor); }
    bool CopiaGenitor(const TDadosGenitorParte& p_Dados, const QString& p_Sufixo, const QString& p_Falecido,
                      const QString& p_CidadeRes, const QString& p_CidadeNasc, const QString& p_Nacao);
};
