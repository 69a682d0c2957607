#pragma once
// One entry of the death book (C) or, with NATIMORTO "S", of the stillbirth
// book (C-Auxiliar, numbered apart): one row of OBITO. The death form and the
// archive-typing form fill it section by section, save it in one script and
// ask it for its numbering, checks, releases and registry number.
#include "entries/comum/RegistroCivilCTR.h"

#include <QString>
#include <QStringList>

#include <memory>

class TDataSetMemoria;
struct TEspecieRegistro;

class TObitoCTR : public TRegistroCivilCTR {
    MAPEAMENTO(TObitoCTR, "OBITO");
    // Key, numbering and registration.
    CAMPO(int, CODOBITO, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    GENERATOR(CODOBITO, "CODOBITO_GEN");
    CAMPO(QString, NATIMORTO, {.Titulo = "Natimorto", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 8});
    CAMPO(int, LIVROOBITO, {.Titulo = "Livro", .PodeSerNulo = false, .TamanhoColunaGrid = 8, .TipoCampo = ftInteger});
    CAMPO(int, FOLHAOBITO, {.Titulo = "Folha", .PodeSerNulo = false, .TamanhoColunaGrid = 8, .TipoCampo = ftInteger});
    CAMPO(QString, FRENTEVERSO, {.Titulo = "FV", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 3});
    CAMPO(int, ORDEMOBITO, {.Titulo = "Termo", .PodeSerNulo = false, .TamanhoColunaGrid = 10, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data Registro", .PodeSerNulo = false, .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, DATADIGITADO, {.Titulo = "Data Digitado", .PodeSerNulo = false, .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .Tamanho = 32, .Mascara = "999999\\ 99\\ 99\\ 9999\\ 9\\ 99999\\ 999\\ 9999999\\ 99;0; ", .TamanhoColunaGrid = 38});
    CAMPO(int, CODLOCALIDADE, {.Titulo = "Localidade", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TamanhoColunaGrid = 10, .CampoPesquisa = "O.CODLOCALIDADE", .TipoCampo = ftInteger});
    CAMPO(QString, NOMELOCALIDADE, {.Titulo = "Localidade de Registro", .Tamanho = 50, .PodeSerNulo = false, .CampoCalculado = true, .TamanhoColunaGrid = 50});
    CAMPO(int, CODESCREVENTE, {.Titulo = "CODESCREVENTE", .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(bool, NUMERACAOMANUAL, {.Titulo = "NUMERACAOMANUAL", .MostraNoGride = false, .PermiteConsulta = false, .CampoCalculado = true, .TipoCampo = ftBoolean});
    CAMPO(bool, DIGITACAO_ACERVO, {.Titulo = "DIGITACAO_ACERVO", .MostraNoGride = false, .PermiteConsulta = false, .CampoCalculado = true, .TipoCampo = ftBoolean});
    CAMPO(QString, TIPOINCLUSAO, {.Titulo = "TIPOINCLUSAO", .Tamanho = 1});
    CAMPO(QString, TIPOREGISTRO, {.Titulo = "Tipo Registro", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 12});
    CAMPO(QString, SITUACAOREGISTRO, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 11});
    // The column holds 200 characters: a re-save never shortens a stored reason.
    CAMPO(QString, MOTIVOCANCELADO, {.Titulo = "Motivo Cancelado", .Tamanho = 200, .TamanhoColunaGrid = 30});
    CAMPO(int, ID_MOVIMENTO, {.Titulo = "ID_MOVIMENTO", .TipoCampo = ftInteger});
    CAMPO(QString, CERT_IMP, {.Titulo = "CERT_IMP", .Tamanho = 1});
    CAMPO(QString, AUTORIZADO, {.Titulo = "AUTORIZADO", .Tamanho = 1, .PodeSerNulo = false});
    // Deceased.
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60});
    CAMPO(QString, NOME_FONETICO, {.Titulo = "Nome Fonético", .Tamanho = 60, .TamanhoColunaGrid = 60, .CampoFonetico = true});
    CAMPO(QString, DESCONHECIDO, {.Titulo = "Desconhecido", .Tamanho = 1, .TamanhoColunaGrid = 10});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 5});
    CAMPO(TDateTime, DATANASC, {.Titulo = "Data Nascimento", .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, HORANASC, {.Titulo = "Hora Nasc.", .Mascara = "99\\:99;0; ", .CampoTimeStamp = true, .TipoCampo = ftTime});
    PROPRIEDADE(bool, HORANASC_IS_NULL);
    PROPRIEDADE(bool, HORANASC_SET_NULL);
    CAMPO(int, CODCIDADE_1, {.Titulo = "CODCIDADE_1", .TipoCampo = ftInteger});
    CAMPO(int, CODNACAO, {.Titulo = "CODNACAO", .TipoCampo = ftInteger});
    CAMPO(QString, IDADE, {.Titulo = "Idade", .Tamanho = 5});
    CAMPO(QString, UDVIDA, {.Titulo = "UDVIDA", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, PERIODOGESTACAO, {.Titulo = "PERIODOGESTACAO", .Tamanho = 1});
    CAMPO(QString, GEMEO, {.Titulo = "GEMEO", .Tamanho = 1, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, PROFISSAO, {.Titulo = "Profissão", .Tamanho = 30});
    CAMPO(QString, ESTADOCIVILFALECIDO, {.Titulo = "Estado Civil", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, CONJUGE, {.Titulo = "CONJUGE", .Tamanho = 60});
    CAMPO(QString, RACA_COR, {.Titulo = "RACA_COR", .Tamanho = 1});
    CAMPO(QString, ENDERECO, {.Titulo = "Endereço", .Tamanho = 40});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "Nº", .Tamanho = 6});
    CAMPO(QString, COMPLEMENTO, {.Titulo = "Complemento", .Tamanho = 15});
    CAMPO(QString, BAIRRO, {.Titulo = "Bairro", .Tamanho = 30});
    CAMPO(QString, CEP, {.Titulo = "CEP", .Tamanho = 8});
    CAMPO(int, CODCIDADE, {.Titulo = "CODCIDADE", .TipoCampo = ftInteger});
    // Deceased's documents.
    CAMPO(QString, DECL_OBITO, {.Titulo = "Declaração Óbito", .Tamanho = 12, .TamanhoColunaGrid = 18});
    CAMPO(QString, CPF, {.Titulo = "CPF", .Tamanho = 11});
    CAMPO(QString, PIS_PASEP, {.Titulo = "PIS_PASEP", .Tamanho = 11});
    CAMPO(TDateTime, PIS_NIT_EXPEDICAO, {.Titulo = "PIS_NIT_EXPEDICAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, TITULOELEITORAL, {.Titulo = "TITULOELEITORAL", .Tamanho = 12});
    CAMPO(QString, TITULOELEIT_ZONA, {.Titulo = "TITULOELEIT_ZONA", .Tamanho = 3});
    CAMPO(QString, TITULOELEIT_SECAO, {.Titulo = "TITULOELEIT_SECAO", .Tamanho = 4, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(int, CODCIDADE_7, {.Titulo = "CODCIDADE_7", .TipoCampo = ftInteger});
    CAMPO(QString, ERAELEITOR, {.Titulo = "ERAELEITOR", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, RG_NUMERO, {.Titulo = "RG Número", .Tamanho = 14, .TamanhoColunaGrid = 14});
    CAMPO(QString, RG_ORGAOEMISSOR, {.Titulo = "RG Cód Emissor", .Tamanho = 2});
    CAMPO(QString, RG_SIGLAORGAO, {.Titulo = "RG Emissor", .Tamanho = 25, .TamanhoColunaGrid = 10});
    CAMPO(QString, RG_UF, {.Titulo = "RG UF", .Tamanho = 2, .TamanhoColunaGrid = 8});
    CAMPO(TDateTime, RG_EXPEDICAO, {.Titulo = "RG_EXPEDICAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, CTPS_NUMERO, {.Titulo = "CTPS_NUMERO", .Tamanho = 10});
    CAMPO(QString, CTPS_SERIE, {.Titulo = "CTPS_SERIE", .Tamanho = 5});
    CAMPO(QString, CTPS_UF, {.Titulo = "CTPS_UF", .Tamanho = 2});
    CAMPO(TDateTime, CTPS_EMISSAO, {.Titulo = "CTPS_EMISSAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, CNH, {.Titulo = "CNH", .Tamanho = 11, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, CNH_UF, {.Titulo = "CNH_UF", .Tamanho = 2});
    CAMPO(TDateTime, CNH_EXPEDICAO, {.Titulo = "CNH_EXPEDICAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, CNH_VALIDADE, {.Titulo = "CNH_VALIDADE", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, PASSAPORTE, {.Titulo = "PASSAPORTE", .Tamanho = 12, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, PASSAPORTE_EXPEDICAO, {.Titulo = "PASSAPORTE_EXPEDICAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, PASSAPORTE_VALIDADE, {.Titulo = "PASSAPORTE_VALIDADE", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, RNE, {.Titulo = "RNE", .Tamanho = 20, .TamanhoColunaGrid = 20});
    CAMPO(TDateTime, RNE_VALIDADE, {.Titulo = "RNE_VALIDADE", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, CARTAO_SUS, {.Titulo = "CARTAO_SUS", .Tamanho = 15, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, GRUPO_SANG, {.Titulo = "GRUPO_SANG", .Tamanho = 3, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, TIPODOC, {.Titulo = "TIPODOC", .Tamanho = 1});
    CAMPO(QString, NUMERODOC, {.Titulo = "NUMERODOC", .Tamanho = 20});
    CAMPO(QString, CNRC_CI, {.Titulo = "CNRC_CI", .Tamanho = 120});
    // Parents.
    CAMPO(QString, NOMEPAI, {.Titulo = "Nome Pai", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60});
    CAMPO(QString, PROFISSAOPAI, {.Titulo = "Profissão Pai", .Tamanho = 40});
    CAMPO(QString, ESTADOCIVILPAI, {.Titulo = "Est. Civil Pai", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(int, CODCIDADE_6, {.Titulo = "CODCIDADE_6", .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE_3, {.Titulo = "CODCIDADE_3", .TipoCampo = ftInteger});
    CAMPO(QString, NOMEMAE, {.Titulo = "Nome Mãe", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60});
    CAMPO(int, IDADEMAE, {.Titulo = "Idade Mãe", .TipoCampo = ftInteger});
    CAMPO(QString, PROFISSAOMAE, {.Titulo = "Profissão Mãe", .Tamanho = 40});
    CAMPO(QString, ESTADOCIVILMAE, {.Titulo = "Est. Civil Mãe", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(int, CODCIDADE_4, {.Titulo = "CODCIDADE_4", .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE_5, {.Titulo = "CODCIDADE_5", .TipoCampo = ftInteger});
    // Declarant.
    CAMPO(QString, DECLARANTE, {.Titulo = "Declarante", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60});
    CAMPO(QString, QUALIFICACAODECLARANTE, {.Titulo = "QUALIFICACAODECLARANTE", .Tamanho = 150});
    CAMPO(QString, ENDERECODECLARANTE, {.Titulo = "ENDERECODECLARANTE", .Tamanho = 120});
    CAMPO(QString, DECL_RG_NUMERO, {.Titulo = "DECL_RG_NUMERO", .Tamanho = 14});
    CAMPO(QString, DECL_RG_ORGAO, {.Titulo = "DECL_RG_ORGAO", .Tamanho = 2});
    CAMPO(QString, DECL_RG_SIGLAORGAO, {.Titulo = "DECL_RG_SIGLAORGAO", .Tamanho = 25});
    CAMPO(QString, DECL_RG_UF, {.Titulo = "DECL_RG_UF", .Tamanho = 2});
    CAMPO(TDateTime, DECL_RG_EXPEDICAO, {.Titulo = "DECL_RG_EXPEDICAO", .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, DECL_CPF, {.Titulo = "DECL_CPF", .Tamanho = 11});
    CAMPO(QString, DECL_DDD, {.Titulo = "DECL_DDD", .Tamanho = 2, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, DECL_TELEFONE, {.Titulo = "DECL_TELEFONE", .Tamanho = 9, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, DECL_CNH, {.Titulo = "DECL_CNH", .Tamanho = 11, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, DECL_CNH_UF, {.Titulo = "DECL_CNH_UF", .Tamanho = 2});
    CAMPO(TDateTime, DECL_CNH_EXPEDICAO, {.Titulo = "DECL_CNH_EXPEDICAO", .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, DECL_CTPS_NUMERO, {.Titulo = "DECL_CTPS_NUMERO", .Tamanho = 10});
    CAMPO(QString, DECL_CTPS_SERIE, {.Titulo = "DECL_CTPS_SERIE", .Tamanho = 5});
    CAMPO(QString, DECL_CTPS_UF, {.Titulo = "DECL_CTPS_UF", .Tamanho = 2});
    CAMPO(TDateTime, DECL_CTPS_EMISSAO, {.Titulo = "DECL_CTPS_EMISSAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, ASSINAAROGO, {.Titulo = "ASSINAAROGO", .TipoCampo = ftMemo});
    // Doctors.
    CAMPO(QString, NOMEMEDICO, {.Titulo = "NOMEMEDICO", .Tamanho = 100, .PodeSerNulo = false});
    CAMPO(QString, CRMMEDICO, {.Titulo = "CRMMEDICO", .Tamanho = 13});
    CAMPO(QString, NOMEMEDICO2, {.Titulo = "NOMEMEDICO2", .Tamanho = 100, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, CRMMEDICO2, {.Titulo = "CRMMEDICO2", .Tamanho = 13, .MostraNoGride = false, .PermiteConsulta = false});
    // Death, place and cause.
    CAMPO(TDateTime, DATAOBITO, {.Titulo = "Data Óbito", .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, HORAOBITO, {.Titulo = "Hora Óbito", .Mascara = "99\\:99;0; ", .CampoTimeStamp = true, .TipoCampo = ftTime});
    PROPRIEDADE(bool, HORAOBITO_IS_NULL);
    PROPRIEDADE(bool, HORAOBITO_SET_NULL);
    CAMPO(QString, CAUSAMORTE, {.Titulo = "Causa Morte", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, NATUREZAOBITO, {.Titulo = "NATUREZAOBITO", .Tamanho = 1});
    CAMPO(QString, LOCALFALECIMENTO, {.Titulo = "LOCALFALECIMENTO", .Tamanho = 1});
    CAMPO(QString, ESTABELECIMENTO_OBITO, {.Titulo = "Estabelecimento Óbito", .Tamanho = 100});
    CAMPO(QString, LOCALOBITO, {.Titulo = "Endereço Óbito", .Tamanho = 50});
    CAMPO(QString, NUMPREDIOOBITO, {.Titulo = "Nº Prédio Óbito", .Tamanho = 6});
    CAMPO(QString, COMPLLOCAL_OBITO, {.Titulo = "Compl. End. Óbito", .Tamanho = 15});
    CAMPO(QString, BAIRROOBITO, {.Titulo = "Bairro Óbito", .Tamanho = 30});
    CAMPO(int, CODCIDADE_2, {.Titulo = "Cidade do óbito", .PodeSerNulo = false, .TipoCampo = ftInteger});
    // Burial and cremation.
    CAMPO(int, CODCEMITERIO, {.Titulo = "Cemitério", .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(int, CODFUNERARIA, {.Titulo = "CODFUNERARIA", .TipoCampo = ftInteger});
    CAMPO(QString, CREMADO, {.Titulo = "Cremado", .Tamanho = 1, .TamanhoColunaGrid = 10});
    // Will, goods, children, military service.
    CAMPO(QString, DEIXOUTESTAMENTO, {.Titulo = "DEIXOUTESTAMENTO", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, DEIXOUBENS, {.Titulo = "DEIXOUBENS", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, RELACAODEBENS, {.Titulo = "RELACAODEBENS", .TipoCampo = ftMemo});
    CAMPO(QString, DEIXOUFILHOS, {.Titulo = "DEIXOUFILHOS", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, RELACAODEFILHOS, {.Titulo = "RELACAODEFILHOS", .TipoCampo = ftMemo});
    CAMPO(QString, ERARESERVISTA, {.Titulo = "ERARESERVISTA", .Tamanho = 1, .PodeSerNulo = false});
    // Benefits.
    CAMPO(QString, BENEF_APOSENT, {.Titulo = "BENEF_APOSENT", .Tamanho = 1});
    CAMPO(QString, NB_INSS, {.Titulo = "NB_INSS", .Tamanho = 10});
    CAMPO(QString, NB_INSS2, {.Titulo = "NB_INSS2", .Tamanho = 10});
    CAMPO(QString, NB_INSS3, {.Titulo = "NB_INSS3", .Tamanho = 10});
    // Certificate the deceased presented.
    CAMPO(QString, TIPOCERTIDAO, {.Titulo = "TIPOCERTIDAO", .Tamanho = 1});
    CAMPO(QString, CERTIDAOLIVRO, {.Titulo = "CERTIDAOLIVRO", .Tamanho = 6});
    CAMPO(QString, CERTIDAOFOLHA, {.Titulo = "CERTIDAOFOLHA", .Tamanho = 5});
    CAMPO(QString, CERTIDAOTERMO, {.Titulo = "CERTIDAOTERMO", .Tamanho = 10});
    CAMPO(int, CODCARTORIO, {.Titulo = "CODCARTORIO", .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE_8, {.Titulo = "CODCIDADE_8", .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATA_CASAMENTO_CRC, {.Titulo = "DATA_CASAMENTO_CRC", .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Witnesses.
    CAMPO(QString, TESTEMUNHA1, {.Titulo = "TESTEMUNHA1", .Tamanho = 60});
    CAMPO(QString, RGTESTEMUNHA1, {.Titulo = "RGTESTEMUNHA1", .Tamanho = 25});
    CAMPO(QString, PROFISSAOTEST1, {.Titulo = "PROFISSAOTEST1", .Tamanho = 30});
    CAMPO(QString, ENDERECOTEST1, {.Titulo = "ENDERECOTEST1", .Tamanho = 120});
    CAMPO(QString, DADOSTEST1, {.Titulo = "DADOSTEST1", .Tamanho = 120});
    CAMPO(QString, TESTEMUNHA2, {.Titulo = "TESTEMUNHA2", .Tamanho = 60});
    CAMPO(QString, RGTESTEMUNHA2, {.Titulo = "RGTESTEMUNHA2", .Tamanho = 25});
    CAMPO(QString, PROFISSAOTEST2, {.Titulo = "PROFISSAOTEST2", .Tamanho = 30});
    CAMPO(QString, ENDERECOTEST2, {.Titulo = "ENDERECOTEST2", .Tamanho = 120});
    CAMPO(QString, DADOSTEST2, {.Titulo = "DADOSTEST2", .Tamanho = 120});
    // Remarks.
    CAMPO(QString, OBSERVACAO, {.Titulo = "Observação", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, OBSCERTIDAO, {.Titulo = "OBSCERTIDAO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    // SIRC.
    CAMPO(TDateTime, ENVIADO_SIRC, {.Titulo = "Enviado SIRC", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, ALTERADO_SIRC, {.Titulo = "Atualizado SIRC", .Tamanho = 1, .PermiteConsulta = false, .TamanhoColunaGrid = 15});

public:
    // The document kinds of the death entry's guards and documents.
    enum TTipoDocumento {
        tdCertidao,
        tdTermo,
        tdCertidao2Via,
        tdCertidaoInteiroTeor,
        tdCertidaoNatimorto,
        tdCertidao2ViaNatimorto,
        tdGuiaSepultamento,
        tdTermoNatimorto,
        tdComunicacao,
        tdCertidaoInteiroTeorNatimorto,
    };

    TObitoCTR();

    // Hooks of a save.
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString& p_Operacao) override;
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // The entry of that CODOBITO; an empty one, without a database call, for
    // a code that is empty or not digits. The caller owns it.
    static std::unique_ptr<TObitoCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                    const QString& p_ListaDeCampos = QString());
    // The death entry as the shared routines of the entries read it: of the
    // death book or, for NATIMORTO "S", of the stillbirth book.
    static const TEspecieRegistro& Especie(const QString& p_Natimorto);
    // A new entry with the defaults and the next numbering of the death book.
    static std::unique_ptr<TObitoCTR> NovoRegistro();

    // Screen sections: each copies its arguments into the entry; an error
    // while copying is shown ("Erro ocorrido:") and answers false.
    static bool Dados_DoRegistro_Para_Classe(TObitoCTR& p_Objeto, int p_Livro, int p_Folha, int p_Termo,
                                             const QString& p_FrenteVerso, const QString& p_Matricula,
                                             const QString& p_Decl_Obito, const QString& p_Natimorto,
                                             TDateTime p_DataRegistro, TDateTime p_DataDigitado,
                                             const QString& p_SituacaoRegistro, const QString& p_MotivoCancelado,
                                             const QString& p_TipoInclusao, const QString& p_TipoRegistro,
                                             int p_CodEscrevente, int p_CodLocalidade, const QString& p_Observacao,
                                             const QString& p_Operacao);
    static bool Dados_DoRegistrado_Para_Classe(
        TObitoCTR& p_Objeto, const QString& p_Nome, const QString& p_Sexo, const QString& p_Endereco,
        const QString& p_Bairro, const QString& p_NumPredio, const QString& p_CEP, const QString& p_Complemento,
        TDateTime p_DataNascimento, const QString& p_HoraNascimento, const QString& p_Profissao,
        const QString& p_EstadoCivil, TDateTime p_DataObito, const QString& p_HoraObito,
        const QString& p_PeriodoGestacao, const QString& p_Idade, const QString& p_UnidVida, const QString& p_RacaCor,
        const QString& p_Desconhecido, const QString& p_DeixouFilhos, const QString& p_RelacaoFilhos,
        const QString& p_DeixouBens, const QString& p_RelacaoBens, const QString& p_DeixouTestamento,
        const QString& p_Reservista, const QString& p_Eleitor, const QString& p_NomeConjuge,
        const QString& p_GemeoNatimorto);
    static bool Dados_DosPais_Para_Classe(TObitoCTR& p_Objeto, const QString& p_NomePai, const QString& p_ProfissaoPai,
                                          const QString& p_EstCivilPai, const QString& p_NomeMae,
                                          const QString& p_ProfissaoMae, const QString& p_EstCivilMae,
                                          int p_IdadeMae);
    static bool Dados_Declarante_Para_Classe(
        TObitoCTR& p_Objeto, const QString& p_Declarante, const QString& p_Qualificacao, const QString& p_Endereco,
        const QString& p_RG_Numero, const QString& p_RG_Orgao, const QString& p_RG_SiglaOrgao, const QString& p_RG_UF,
        const QString& p_CPF, const QString& p_NomeMedico, const QString& p_CRMMedico, const QString& p_DDD_Decl,
        const QString& p_Fone_Decl, const QString& p_CNH_Decl, const QString& p_CNH_UF_Decl,
        const QString& p_CTPS_NUMERO_Decl, const QString& p_CTPS_SERIE_Decl, const QString& p_CTPS_UF_Decl,
        TDateTime p_CTPS_Emissao_Decl, TDateTime p_CNH_EXPEDICAO_Decl, TDateTime p_RG_EXPEDICAO_Decl,
        const QString& p_Cremado, const QString& p_NomeMedico2, const QString& p_CRMMedico2);
    static bool Dados_Testemunha_Para_Classe(TObitoCTR& p_Objeto, const QString& p_Testemunha1,
                                             const QString& p_RGTestemunha1, const QString& p_ProfTestemunha1,
                                             const QString& p_EndTestemunha1, const QString& p_DadosTestemunha1,
                                             const QString& p_Testemunha2, const QString& p_RGTestemunha2,
                                             const QString& p_ProfTestemunha2, const QString& p_EndTestemunha2,
                                             const QString& p_DadosTestemunha2);
    static bool Dados_Obito1_Para_Classe(TObitoCTR& p_Objeto, const QString& p_CausaMorte,
                                         const QString& p_Observacao, const QString& p_ObsCertidao);
    static bool Dados_Obito2_Para_Classe(TObitoCTR& p_Objeto, const QString& p_CertImpressa,
                                         const QString& p_Autorizado, const QString& p_EstabelecimentoObito,
                                         const QString& p_EnderecoObito, const QString& p_NumPredioObito,
                                         const QString& p_ComplLocalObito, const QString& p_BairroObito,
                                         const QString& p_LocalFalecimento, const QString& p_NaturezaObito,
                                         const QString& p_AssinaARogo);
    static bool Dados_Documentos_Para_Classe(
        TObitoCTR& p_Objeto, const QString& p_DeclaracaoObito, const QString& p_CPF, const QString& p_PIS_PASEP,
        TDateTime p_PIS_NIS_Expedicao, const QString& p_TituloEleitor, const QString& p_Titulo_Zona,
        const QString& p_Titulo_Secao, const QString& p_BenefAposent, const QString& p_NB_INSS,
        const QString& p_NB_INSS2, const QString& p_NB_INSS3, const QString& p_TipoCertidao,
        const QString& p_CertLivro, const QString& p_Cert_Folha, const QString& p_Cert_Termo,
        const QString& p_CTPS_Num, const QString& p_CTPS_Serie, const QString& p_CTPS_UF, TDateTime p_CTPS_Emissao,
        const QString& p_RG_Num, const QString& p_RG_Orgao, const QString& p_RG_SiglaOrgao, const QString& p_RG_UF,
        TDateTime p_RG_Expedicao, const QString& p_TipoDoc, const QString& p_NumDoc, int p_CodCartorio,
        TDateTime p_Data_Casa_CRC, const QString& p_CNRC_CI, const QString& p_Cartao_SUS, const QString& p_Grupo_Sang,
        const QString& p_Passaporte, TDateTime p_Pass_Expedicao, TDateTime p_Pass_Validade, const QString& p_CNH,
        const QString& p_CNH_UF, TDateTime p_DataCNH, TDateTime p_ValidadeCNH, const QString& p_RNE,
        TDateTime p_RNE_Validade);
    // p_CodEscrevente is accepted and not stored (the registration section
    // carries the clerk).
    static bool Dados_Codigos_Para_Classe(TObitoCTR& p_Objeto, int p_CodCemiterio, int p_CodEscrevente,
                                          int p_CodCid_EndFalecido, int p_CodCid_NascFalecido, int p_CodCid_Obito,
                                          int p_CodCid_Eleitor, int p_CodCid_ResPai, int p_CodCid_NascPai,
                                          int p_CodCid_ResMae, int p_CodCid_NascMae, int p_CodFuneraria,
                                          int p_CodNacao, int p_ID_Movimento, int p_CodCid_CartCert);

    // Writes the INFODIP file of the period under INFODIP/A_TRANSMITIR beside
    // the program (INFODIP/PROCESSADO made as well), one line for each row
    // of the dataset from its current row to its end, in windows-1252 with
    // CR LF; an existing file of the same name is replaced. The dataset
    // holds NOME, DATANASC, NOMEPAI, NOMEMAE, NATURALIDADE, UFNASC,
    // TITULOELEITORAL, CPF, DATAOBITO, DATAREGISTRO, LIVROOBITO, FOLHAOBITO
    // and ORDEMOBITO. The outcome is shown; false when no file was made.
    static bool ExportaINFODIP(TDataSetMemoria& p_ClientDataSet, TDateTime p_Inicio, TDateTime p_Final);
    // "INFODIP_01_02_2024_A_29_02_2024.TXT".
    static QString NomeArquivoINFODIP(TDateTime p_Inicio, TDateTime p_Final);

    // Columns written as NULL and required columns found empty, refilled
    // before every insert or update.
    void DefineListasNulosObito();

    // Lists the acts recorded for the entry; the seal and the court act code
    // of the act the clerk picked come back.
    static void VerAtosPraticados_Obito(int p_CodObito, const QString& p_Nome, QString& p_NumSelo,
                                        int& p_CodAtoTJ);

    // The checks of every insert and update, in order; the first failure
    // (after its message) stops the save. Normalises the entry on the way.
    static bool ValidaDadosObito(TObitoCTR& p_Objeto);
    // Every numbering message of a book, page, term or side left unset.
    static bool ValidaNumeracaoObito(int p_Livro, int p_Folha, int p_Termo, const QString& p_FrenteVerso);
    // Dates of death, registration and birth against each other and today
    // (the server's date; a time of death today against the program's clock).
    static bool ValidaDatas(TDateTime p_DataObito, TDateTime p_DataRegistro, TDateTime p_DataNasc,
                            TDateTime p_HoraObito);
    // Typed numbering against the next of the locality's book (death or
    // stillbirth); only locality 1 is bounded.
    static bool NumeracaoLivroFolhaTermoValida(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade,
                                               const QString& p_Natimorto);
    // True when the entry must not be saved as a duplicate of a stored one
    // of the same book kind (p_Natimorto); the asking messages end with
    // p_MsgPergunta.
    static bool RegistroDuplicado(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade,
                                  const QString& p_FrenteVerso, const QString& p_MsgPergunta,
                                  const QString& p_Natimorto);
    // Stores the situation and reason already set in the entry, after the
    // level-14 release, with p_ScriptJunto (its audit row) in the same
    // transaction.
    static bool DefineSituacaoRegistro(TObitoCTR& p_oObito, const QString& p_ScriptJunto = QString());
    // Whether a document may be printed for the entry: never for a cancelled
    // one or an index; a certificate after the typing day needs level 37.
    static bool PodeImprimirDocumento(TTipoDocumento p_TipoDocumento, const QString& p_SituacaoRegistro,
                                      const QString& p_TipoRegistro, TDateTime p_DataDigitado,
                                      TDateTime p_DataAtual, const QString& p_Livro, const QString& p_Folha,
                                      const QString& p_FV, const QString& p_Termo, const QString& p_Nome,
                                      const QString& p_TextoOperacao);

    // The entry's Word document of the kind, from the office's template (the
    // free-of-charge one when asked and present, then the locality's own),
    // written under TEMP/WORD and handed to the document opener; the file's
    // path, or empty after the message.
    static QString ImprimeObito(int p_CodObito, TTipoDocumento p_TipoDocumento, bool p_Gratuito,
                                const QString& p_EscreventeAssina, const QString& p_CargoEscreventeAssina,
                                const QString& p_EscreventeFirma, const QString& p_CargoEscreventeFirma,
                                const QString& p_Selo);
    // The template of the kind under the base folder's MODELOS; p_Gratuito is
    // "_GRAT" or empty.
    static QString RetornaModeloObito(TTipoDocumento p_TipoDocumento, const QString& p_PastaBase,
                                      const QString& p_Gratuito);
    // How many of passport, RG, PIS/PASEP, health card and licence are given.
    static int ContaDocumentosFalecido(const TObitoCTR& p_Obito);
    // "Ano"/"Anos", "Dia"/"Dias", "Hora"/"Horas", "Mês"/"Meses",
    // "Minuto"/"Minutos" by the unit letter A, D, H, M, I; singular for an
    // age of 0 or 1; empty for another unit.
    static QString DescricaoUnidadeVida(const QString& p_Idade, const QString& p_Unidade);
    // The entry's certificate file for the CRC site under CRC/CERTIDAO/OBITO
    // (the registry number built and stored first when missing); its path,
    // or empty after the message.
    static QString GeraXMLObito_CRC(int p_CodObito);
};
