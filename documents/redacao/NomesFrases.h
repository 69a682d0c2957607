#pragma once
// Names, places and documents in the office's house style: proper-cased
// names with the particles in lower case, state names in full, address
// lines, identity and tax-number phrases, a person's qualification.
#include "core/base/DataHora.h"

#include <QString>

QString FormataNomeProprio(const QString& p_Nome);
// True when the letter, in capitals, is one of the letters a name may hold.
bool LetraPermitida(QChar p_Letra);
// Only allowed letters, blanks and apostrophes; at the first other character
// the message box is shown when asked, and the answer is False.
bool ValidaCaracteresNome(const QString& p_Nome, bool p_MostraMensagem, const QString& p_NomeCampo);
// The state's name for its code in capitals; "**" for any other code.
QString RetornaNomeEstado(const QString& p_UF);

QString MontaEndereco(const QString& p_Endereco, const QString& p_Numero, const QString& p_Complemento,
                      const QString& p_Bairro, const QString& p_Cidade, const QString& p_UF);
QString MontaNumeroOrgaoUF(const QString& p_Numero, const QString& p_Orgao, const QString& p_UF);
QString DescricaoDocumentoIdentidade(const QString& p_Numero, const QString& p_Orgao, const QString& p_UF,
                                     bool p_ComPrefixo);
QString DescricaoInscricaoCPF(const QString& p_CPF, const QString& p_Sexo);
QString DescricaoCTPS(const QString& p_Numero, const QString& p_Serie, const QString& p_UF, TDateTime p_Data);
QString DescricaoTituloEleitor(const QString& p_Numero, const QString& p_Zona, const QString& p_Secao);

struct TDocumentosPessoa {
    QString LetraGenero;
    QString RGNumero, RGOrgao, RGUF;
    TDateTime RGExpedicao;
    QString CNH, CNHUF;
    TDateTime CNHExpedicao, CNHValidade;
    QString CPF;
    QString Passaporte;
    TDateTime PassaporteExpedicao, PassaporteValidade;
    QString PIS, INSS1, INSS2, INSS3;
    QString CTPSNumero, CTPSSerie, CTPSUF;
    TDateTime CTPSExpedicao;
    QString Titulo, TituloZona, TituloSecao, TituloCidade, TituloUF;
    QString CartaoSUS;
};
// Every document of the person that is filled in, joined by ", ".
QString DescricaoDocumentosPessoa(const TDocumentosPessoa& p_Documentos);

QString DescricaoAlteracaoNomes(const QString& p_NomeAnterior1, const QString& p_NomeNovo1,
                                const QString& p_NomeAnterior2, const QString& p_NomeNovo2);

struct TQualificacaoPessoa {
    QString Nome, Sexo, Nacionalidade, OutraQualificacao, Profissao, Naturalidade, UFNaturalidade;
    QString Endereco, Numero, Complemento, Bairro, Cidade, UF;
    TDateTime DataNascimento;
    int Idade = 0;
};
QString MontaQualificacaoPessoa(const TQualificacaoPessoa& p_Pessoa);

QString DescricaoCorRaca(const QString& p_Codigo);
