#pragma once
// A birth sent by an interlinked maternity unit as one XML file: the reader
// record, its checks against the DNV the clerk typed, and the new birth entry
// built from it. All data are text elements directly under the root
// RegistroCertidaoNascimento, found by exact name (the first of a repeated
// one); the file is outside input, so a DOCTYPE, a file over 1 MB or a file
// that is not well-formed is refused with a message before any value is used.
//
// The birth form runs, on its import button:
//     auto leitor = std::make_unique<TXML_RegistroNascimento>();
//     if (leitor->ImportarXML(arquivo, dnv))
//         novo = TXML_RegistroNascimento::XML_Para_Nascimento(std::move(leitor));
// or, in one call, ImportaNascimentoUnidadeInterligada below.
#include "core/base/DataHora.h"

#include <QHash>
#include <QString>

#include <memory>

class TNascimentoCTR;

// The signer at the request of a party who cannot sign.
struct TARogo {
    QString FArogoNome, FArogoEstadoCivil, FArogoProfissao, FArogoPaisNaturalidade, FArogoDocumento, FArogoCep;
    QString FArogoLogradouro, FArogoComplemento, FArogoBairro, FArogoUF, FArogoMunicipio, FArogoCodigoMunicipioIBGE,
        FArogoPais;
};

struct TDeclarante {
    QString FDeclaranteNome, FDeclaranteSexo, FDeclaranteEstadoCivil, FDeclaranteEscolaridade, FDeclaranteProfissao,
        FDeclarantePaisNaturalidade, FDeclaranteDocumento, FDeclaranteCep, FDeclaranteLogradouro,
        FDeclaranteComplemento, FDeclaranteBairro, FDeclaranteUF, FDeclaranteMunicipio,
        FDeclaranteCodigoMunicipioIBGE, FDeclarantePais;
};

// A parent; the mother's and the father's records hold the same fields.
struct TGenitor {
    QString FNome;
    TDateTime FDataNascimento;
    QString FSexo;
    bool FFalecido = false;
    int FIdade = 0;
    QString FEstadoCivil, FEscolaridade, FProfissao, FPaisNaturalidade, FEstadoNaturalidade, FLocalidade;
    QString FFiliacaoPai, FFiliacaoMae, FDocumento;
    bool FDeclarante = false;
    QString FCep, FLogradouro, FNumero, FComplemento, FBairro, FUf, FMunicipio, FCodigoMunicipioIBGE, FPais;
};
struct TMae : TGenitor {};
struct TPai : TGenitor {};

// A witness; both witnesses' records hold the same fields.
struct TTestemunha {
    QString FNome, FEstadoCivil, FProfissao, FPaisNaturalidade, FDocumento, FCep;
    QString FLogradouro, FNumero, FComplemento, FBairro, FUf, FMunicipio, FCodigoMunicipioIBGE, FPais;
    QString FEndereco;  // street, number, complement, district, city/state (120)
};
struct TTestemunha1 : TTestemunha {};
struct TTestemunha2 : TTestemunha {};

struct TIndigena {
    bool FRegistroIndigena = false;
    QString FEtnia, FAldeia, FEtniaMae, FAldeiaMae, FEtniaPai, FAldeiaPai;
};

class TXML_RegistroNascimento {
public:
    TXML_RegistroNascimento();
    ~TXML_RegistroNascimento();
    TXML_RegistroNascimento(const TXML_RegistroNascimento&) = delete;
    TXML_RegistroNascimento& operator=(const TXML_RegistroNascimento&) = delete;

    // Loads and checks the file against the DNV typed (trimmed, "-" removed);
    // true with the record filled, or false after the reason in the system
    // box captioned "DUXOR", the record left empty.
    bool ImportarXML(const QString& p_NomeArquivoXML, const QString& p_DNV);

    // A new birth entry (NovoRegistro and the file's values) owned by the
    // caller; the reader is consumed whatever happens.
    static std::unique_ptr<TNascimentoCTR> XML_Para_Nascimento(std::unique_ptr<TXML_RegistroNascimento> p_XMLRegNascUnidInterligada);

    QString FArquivo, FCaminhoArquivo;
    int FCodigoCertidao = 0;
    QString FCartorioOrigem, FCartorioDestino, FUnidadeInterligada;
    QString FNascidoVivo;
    bool FGemeo = false;
    QString FLocalOcorrencia;
    TDateTime FDataNascimento, FHoraNascimento;
    QString FNome, FSexo, FTipoSituacaoCertidao;
    TDateTime FDataCadastro, FDataCancelamento;
    QString FObservacao;

    // The seven sub-records, owned by the reader.
    const std::unique_ptr<TARogo> FARogo;
    const std::unique_ptr<TDeclarante> FDeclarante;
    const std::unique_ptr<TMae> FMae;
    const std::unique_ptr<TPai> FPai;
    const std::unique_ptr<TTestemunha1> FTestemunha1;
    const std::unique_ptr<TTestemunha2> FTestemunha2;
    const std::unique_ptr<TIndigena> FIndigena;

    // The civil-status text of a file as the birth entry's code ("0" to "7").
    static QString RetornaCodigoEstadoCivil(const QString& p_Texto);

private:
    bool CarregaDadosXML(const QString& p_NomeArquivoXML, const QString& p_DNV, QString& p_Erro);
    void LeGenitor(TGenitor& p_Genitor, const QString& p_Prefixo) const;
    void LeTestemunha(TTestemunha& p_Testemunha, const QString& p_Prefixo) const;

    QString RetornaValorTag(const QString& p_Tag, int p_Tamanho = -1) const;
    bool RetornaValorTagBooleano(const QString& p_Tag) const;
    TDateTime RetornaValorTagData(const QString& p_Tag) const;
    TDateTime RetornaValorTagHora(const QString& p_Tag) const;

    // The loaded document: the root's direct children by name, first wins;
    // an element holding elements of its own has no readable text.
    QString m_Raiz;
    QHash<QString, QString> m_Elementos;
};

// True when the upper-cased character is a letter of the names' alphabet.
bool LetraValida(QChar p_Caractere);
// The letters and blanks of the text in order, trimmed, no two blanks together.
QString MantemSomenteLetras(const QString& p_Texto);

// The folder of the units' files beside the program, with its PROCESSADO
// subfolder, both made when missing; ends with "/".
QString PastaUnidadeInterligada();

// The birth form's import in one call: reads p_Arquivo against p_DNV and, when
// the file is accepted, puts the new entry in p_Nascimento (the previous
// object freed). A refused file leaves p_Nascimento as it was and answers false.
bool ImportaNascimentoUnidadeInterligada(const QString& p_Arquivo, const QString& p_DNV,
                                         std::unique_ptr<TNascimentoCTR>& p_Nascimento);
