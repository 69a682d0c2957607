#pragma once
// A marriage-licensing process and, once numbered, the marriage entry of
// Livro B or B-Auxiliar: one CASAMENTO row, pointing at its two parties.
// Each object carries its own mode (process, registration or import) and
// its own copy from before the edit, so two open screens never share them.
#include "marriage/casamento/LivroCasamento.h"

#include "entries/comum/EspecieRegistro.h"
#include "entries/comum/RegistroCivilCTR.h"

#include <memory>

enum class TTipoDocumento {
    tdCertidao, tdTermo, tdCertidao2Via, tdCertidaoInteiroTeor, tdCertidaoReduzida, tdComunicacao, tdProcesso,
    tdEtiquetaNoivo, tdEtiquetaNoiva, tdCertidaoHabilitacao
};
enum class TSubTipoDocumento { stdCivil, stdReligioso, stdUniaoEstavel };

// The registration section of the screen.
struct TDadosRegistroCasamento {
    int Livro = 0, Folha = 0, Termo = 0;
    QString FrenteVerso, Matricula;
    TDateTime DataRegistro;
    int CodEscrevente = 0, CidadeCasamento = 0, CodLocalidade = 0;
    QString TipoRegistro, TipoCasamento, Operacao, SituacaoRegistro, MotivoCancelado, Homoafetivo, Observacao,
        Hab_OutraServentia, Motivo_Sit_Processo;
    int IDMovimento = 0;
    QString Casamento_Outra_Serventia, Edital_Outra_Serventia, Judicial;
};

// The process section.
struct TDadosProcessoCasamento {
    TDateTime DataProcesso, DataPublicacao, DataHabilitacao, DataTermoVista, DataDigitado, DataCasamento;
    QString HoraCasamento;  // as typed
    QString Autorizado, DocumentosExig, Gratuito, AnotacoesRegime, Comunitario, DDD, Fone, DDDOutroFone, OutroFone;
};

// The ceremony section.
struct TDadosCerimoniaCasamento {
    QString RegimeBens, Celebrante, Igreja, NomeLocalCasamento;
    TDateTime DataAgendamento;
    QString TestemunhaProcesso, TestemuhaCasamento;
};

// The proclamation section.
struct TDadosEditalCasamento {
    QString DispensaEdital, LivroEdital;
    int FolhaEdital = 0, OrdemEdital = 0;
    QString FrenteVerso;
    int CodJornal = 0;
    double ValorBaseFUNJECC = 0, BaseFUNJECCCasamento = 0;
};

// The stable union section.
struct TDadosUniaoEstavelCasamento {
    int CodJuiz = 0;
    QString NumAutos;
    TDateTime DataInicioUE;
    int DiaInicioUE = 0, MesInicioUE = 0, AnoInicioUE = 0;
    TDateTime DataProlatadaUE, DataJulgadoUE;
    int FolhaSentecaUE = 0;
};

class TCasamentoCTR : public TRegistroCivilCTR {
    MAPEAMENTO(TCasamentoCTR, "CASAMENTO");
    CAMPO(int, PROCESSO, {.Titulo = "Processo", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(PROCESSO, "CODPROCESSO_GEN");
    CAMPO(int, CODNOIVO, {.Titulo = "CODNOIVO", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, CODNOIVA, {.Titulo = "CODNOIVA", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATAPROCESSO, {.Titulo = "Data Processo", .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, DATAHABILITACAO, {.Titulo = "Data Habilitação", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, DATATERMOVISTA, {.Titulo = "DATATERMOVISTA", .MostraNoGride = false, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, AUTORIZADO, {.Titulo = "AUTORIZADO", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, DOCUMENTOSEXIGIDOS, {.Titulo = "DOCUMENTOSEXIGIDOS", .Tamanho = 11, .MostraNoGride = false});
    CAMPO(QString, GRATUITO, {.Titulo = "Gratuito", .Tamanho = 1, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    CAMPO(QString, COMUNITARIO, {.Titulo = "Comunitário", .Tamanho = 1, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    CAMPO(QString, DDD, {.Titulo = "DDD", .Tamanho = 2, .TamanhoColunaGrid = 4});
    CAMPO(QString, FONE, {.Titulo = "Telefone 1", .Tamanho = 9, .Mascara = "99999\\-9999;0; ", .TamanhoColunaGrid = 11});
    CAMPO(QString, DDDOUTROFONE, {.Titulo = "DDD", .Tamanho = 2, .TamanhoColunaGrid = 4});
    CAMPO(QString, OUTROFONE, {.Titulo = "Telefone 2", .Tamanho = 9, .Mascara = "99999\\-9999;0; ", .TamanhoColunaGrid = 11});
    CAMPO(QString, HOMOAFETIVO, {.Titulo = "Homoafetivo", .Tamanho = 1, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    CAMPO(QString, HAB_OUTRA_SERVENTIA, {.Titulo = "Hab. Outra Serventia", .Tamanho = 1, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    CAMPO(QString, CASA_OUTRA_SERVENTIA, {.Titulo = "Casamento em Outra Serventia", .Tamanho = 1, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    CAMPO(QString, EDITAL_OUTRA_SERVENTIA, {.Titulo = "Edital de Outra Serventia", .Tamanho = 1, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    CAMPO(QString, ANOTACAOREGIMEBENS, {.Titulo = "ANOTACAOREGIMEBENS", .Tamanho = 250, .MostraNoGride = false});
    CAMPO(QString, OBSERVACAO, {.Titulo = "Observação", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(TDateTime, DATADIGITADO, {.Titulo = "Data Digitado", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(int, CODESCREVENTE, {.Titulo = "CODESCREVENTE", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE, {.Titulo = "CODCIDADE", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, CODLOCALIDADE, {.Titulo = "Localidade", .PodeSerNulo = false, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, DISPENSAEDITAL, {.Titulo = "DISPENSAEDITAL", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(TDateTime, DATAPUBLICACAO, {.Titulo = "Data Edital", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, LIVROEDITAL, {.Titulo = "Livro Edital", .Tamanho = 6, .TamanhoColunaGrid = 6});
    CAMPO(int, FOLHAEDITAL, {.Titulo = "Folha Edital", .TamanhoColunaGrid = 6, .TipoCampo = ftInteger});
    CAMPO(QString, FVEDITAL, {.Titulo = "FV Edital", .Tamanho = 1, .TamanhoColunaGrid = 3, .AlinhamentoGrid = "C"});
    CAMPO(int, ORDEMEDITAL, {.Titulo = "Ordem Edital", .TamanhoColunaGrid = 6, .TipoCampo = ftInteger});
    CAMPO(QString, MATRICULA_EDITAL, {.Titulo = "Matrícula Edital", .Tamanho = 32, .Mascara = "999999\\ 99\\ 99\\ 9999\\ 9\\ 99999\\ 999\\ 9999999\\ 99;0; ", .TamanhoColunaGrid = 40});
    CAMPO(int, CODJORNAL, {.Titulo = "CODJORNAL", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(Currency, VALORBASEFUNJEC, {.Titulo = "VALORBASEFUNJEC", .MostraNoGride = false, .Mascara = "#,##0.00", .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(Currency, BASEFUNJECCASAMENTO, {.Titulo = "BASEFUNJECCASAMENTO", .MostraNoGride = false, .Mascara = "#,##0.00", .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    CAMPO(QString, TIPOCASAMENTO, {.Titulo = "Tipo Casamento", .Tamanho = 1, .TamanhoColunaGrid = 14});
    CAMPO(QString, REGIMEDEBENS, {.Titulo = "Regime de Bens", .Tamanho = 2, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    CAMPO(TDateTime, DATACASAMENTO, {.Titulo = "Data Casamento", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, HORACASAMENTO, {.Titulo = "Hora Casamento", .TamanhoColunaGrid = 6, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftTime});
    PROPRIEDADE(bool, HORACASAMENTO_IS_NULL);
    PROPRIEDADE(bool, HORACASAMENTO_SET_NULL);
    CAMPO(TDateTime, DATAAGENDAMENTO, {.Titulo = "DATAAGENDAMENTO", .MostraNoGride = false, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, LOCALCASAMENTO, {.Titulo = "LOCALCASAMENTO", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, NOMELOCALCASAMENTO, {.Titulo = "Local do Casamento", .Tamanho = 250, .TamanhoColunaGrid = 40});
    CAMPO(QString, IGREJA, {.Titulo = "IGREJA", .Tamanho = 50, .MostraNoGride = false});
    CAMPO(QString, CELEBRANTE, {.Titulo = "CELEBRANTE", .Tamanho = 60, .MostraNoGride = false});
    CAMPO(QString, TESTEMUNHAS, {.Titulo = "TESTEMUNHAS", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, TESTEMUNHACASAMENTO, {.Titulo = "TESTEMUNHACASAMENTO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(int, LIVROCASAMENTO, {.Titulo = "Livro", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(int, FOLHACASAMENTO, {.Titulo = "Folha", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, FRENTEVERSO, {.Titulo = "FV", .Tamanho = 1, .TamanhoColunaGrid = 3, .AlinhamentoGrid = "C"});
    CAMPO(int, ORDEMCASAMENTO, {.Titulo = "Termo", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, LETRA_LIVRO, {.Titulo = "Letra Livro", .Tamanho = 5, .TamanhoColunaGrid = 6, .AlinhamentoGrid = "C"});
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data Registro", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .CampoPesquisa = "C.DATAREGISTRO", .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .Tamanho = 32, .Mascara = "999999\\ 99\\ 99\\ 9999\\ 9\\ 99999\\ 999\\ 9999999\\ 99;0; ", .TamanhoColunaGrid = 40});
    CAMPO(QString, TIPOREGISTRO, {.Titulo = "Tipo Registro", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    CAMPO(int, ID_MOVIMENTO, {.Titulo = "ID_MOVIMENTO", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, JUDICIAL, {.Titulo = "Judicial", .Tamanho = 1, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    CAMPO(int, CODJUIZ, {.Titulo = "CODJUIZ", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, NUMEROAUTOS, {.Titulo = "NUMEROAUTOS", .Tamanho = 50, .MostraNoGride = false});
    CAMPO(TDateTime, DATAINICIOUE, {.Titulo = "DATAINICIOUE", .MostraNoGride = false, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(int, DIAINICIOUE, {.Titulo = "DIAINICIOUE", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, MESINICIOUE, {.Titulo = "MESINICIOUE", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, ANOINICIOUE, {.Titulo = "ANOINICIOUE", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATAPROLATADAUE, {.Titulo = "DATAPROLATADAUE", .MostraNoGride = false, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, DATAJULGADOUE, {.Titulo = "DATAJULGADOUE", .MostraNoGride = false, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(int, FOLHASENTENCAUE, {.Titulo = "FOLHASENTENCAUE", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, SITUACAOREGISTRO, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .CampoStatus = true});
    CAMPO(QString, MOTIVO_SIT_PROCESSO, {.Titulo = "Motivo Situação Processo", .Tamanho = 200, .TamanhoColunaGrid = 30});
    CAMPO(QString, MOTIVOCANCELADO, {.Titulo = "Motivo Cancelado", .Tamanho = 200, .TamanhoColunaGrid = 30});
    CAMPO(TDateTime, ENVIADO_SIRC, {.Titulo = "Enviado SIRC", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, ALTERADO_SIRC, {.Titulo = "Atualizado SIRC", .Tamanho = 1, .TamanhoColunaGrid = 4, .AlinhamentoGrid = "C"});
    CAMPO(QString, NOMENOIVO, {.Titulo = "Noivo", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 40, .CampoPesquisa = "O.NOMENOIVO"});
    CAMPO(QString, NOMENOIVA, {.Titulo = "Noiva", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 40, .CampoPesquisa = "A.NOMENOIVA"});
    CAMPO(QString, NOVONOMENOIVO, {.Titulo = "Novo Nome do Noivo", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 40, .CampoPesquisa = "O.NOVONOMENOIVO"});
    CAMPO(QString, NOVONOMENOIVA, {.Titulo = "Novo Nome da Noiva", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 40, .CampoPesquisa = "A.NOVONOMENOIVA"});
    CAMPO(QString, NOMENOIVO_FONETICO, {.Titulo = "Nome Fonético", .Tamanho = 60, .MostraNoGride = false, .CampoCalculado = true, .CampoPesquisa = "O.NOMENOIVO_FONETICO", .CampoFonetico = true});
    CAMPO(QString, NOMENOIVA_FONETICO, {.Titulo = "Nome Fonético", .Tamanho = 60, .MostraNoGride = false, .CampoCalculado = true, .CampoPesquisa = "A.NOMENOIVA_FONETICO", .CampoFonetico = true});
    CAMPO(QString, NOVONOMENOIVO_FONETICO, {.Titulo = "Nome Fonético", .Tamanho = 60, .MostraNoGride = false, .CampoCalculado = true, .CampoPesquisa = "O.NOVONOMENOIVO_FONETICO", .CampoFonetico = true});
    CAMPO(QString, NOVONOMENOIVA_FONETICO, {.Titulo = "Nome Fonético", .Tamanho = 60, .MostraNoGride = false, .CampoCalculado = true, .CampoPesquisa = "A.NOVONOMENOIVA_FONETICO", .CampoFonetico = true});
    PROPRIEDADE(bool, NUMERACAOMANUAL);
    PROPRIEDADE(bool, DIGITACAO_ACERVO);
    PROPRIEDADE(bool, LIBERAR_43);

public:
    // The rules this object follows; a new object follows the process's.
    TTipoCadastro TipoCadastro = TTipoCadastro::tcProcesso;

    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString& p_Operacao) override;
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TCasamentoCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                        const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TCasamentoCTR> NovoRegistro();

    // Screen-section copies, called in this order: True, or "Erro ocorrido:"
    // with the reason and False.
    static bool Dados_DoRegistro_Para_Classe(TCasamentoCTR& p_Objeto, const TDadosRegistroCasamento& p_Dados);
    static bool Dados_DoProcesso_Para_Classe(TCasamentoCTR& p_Objeto, const TDadosProcessoCasamento& p_Dados);
    static bool Dados_DoCasamento_Para_Classe(TCasamentoCTR& p_Objeto, const TDadosCerimoniaCasamento& p_Dados);
    static bool Dados_DoEdital_Para_Classe(TCasamentoCTR& p_Objeto, const TDadosEditalCasamento& p_Dados);
    static bool Dados_UniaoEstavel_Para_Classe(TCasamentoCTR& p_Objeto, const TDadosUniaoEstavelCasamento& p_Dados);

    // Situation changes after the supervisor's release of level 14; False,
    // with nothing written, when it is not released.
    // p_ScriptJunto (its audit row) is written in the same transaction.
    static bool DefineSituacaoProcesso(TCasamentoCTR& p_oCasamento, const QString& p_NomeNoivo,
                                       const QString& p_NomeNoiva, const QString& p_ScriptJunto = QString());
    // The entry's situation; p_ScriptJunto (its audit row) is written in the
    // same transaction.
    static bool DefineSituacaoRegistro(TCasamentoCTR& p_oCasamento, const QString& p_NomeNoivo,
                                       const QString& p_NomeNoiva, const QString& p_ScriptJunto = QString());

    // The marriage entry as the shared routines of the entries read it; the
    // registry number's kind digit is the one of the book of that letter.
    // A process takes its numbering when its entry is generated, so the
    // description offers no next numbering of its own.
    static const TEspecieRegistro& Especie();
    static TEspecieRegistro EspecieDoLivro(const QString& p_LetraLivro);

    static void ProximoLivroFolhaCasamento(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                           const QString& p_LetraLivro, int& p_Livro, int& p_Folha, int& p_Termo,
                                           QString& p_FV, int p_CodProcesso, TDateTime p_DataRegistro);
    static bool DesfazCasamento(int p_CodProcesso);
    // The entry back to a process after the supervisor's release of level
    // 14 (never for the maker's support user), its audit row in the same
    // transaction; false with nothing written when refused or failed.
    static bool DesfazRegistroCasamento(int p_CodProcesso, const QString& p_NomeNoivo, const QString& p_NomeNoiva);
    static bool AcertaLivroDepPrevio(int p_Processo);

    // The proclamation's numbering of a process with its registry number,
    // and its audit row, in one transaction; refused naming the other
    // process when another one holds the same book, page, side and order.
    static bool GravaNumeracaoEdital(int p_Processo, int p_Livro, int p_Folha, const QString& p_FV, int p_Ordem,
                                     const QString& p_Matricula);
    // The proclamation's registry number: kind digit 6, locality 1.
    static QString MatriculaEdital(int p_Ano, int p_Livro, int p_Folha, int p_Ordem);
    // The process, its parties and, when given, its case of the Livro de
    // Feitos deleted with the audit row, in one transaction.
    static bool ExcluiProcesso(int p_Processo, int p_CodFeito);
    static bool PodeImprimirDocumento(const QString& p_SituacaoRegistro, const QString& p_TipoRegistro,
                                      const QString& p_TextoOperacao);
    static void VerAtosPraticados_Casamento(int p_CodProcesso, const QString& p_Nome, QString& p_NumSelo,
                                            int& p_CodAtoTJ);

    // Validation and numbering.
    bool ValidaDadosCasamento();
    static bool ValidaNumeracaoCasamento(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo);
    static bool ValidaDatasCasamento(TTipoCadastro p_Modo, const QString& p_TipoCasamento, const QString& p_Judicial,
                                     TDateTime p_DataCasamento, TDateTime p_DataRegistro, TDateTime p_DataProcesso);
    void DefineListasNulosCasamento();
    static bool NumeracaoLivroFolhaTermoValida(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade,
                                               const QString& p_TipoCasamento, TDateTime p_DataRegistro);
    // True when a stored entry holds the numbering and the clerk chose not
    // to go on.
    static bool RegistroDuplicado(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade,
                                  const QString& p_FrenteVerso, const QString& p_TipoCasamento,
                                  const QString& p_MsgPergunta, TDateTime p_DataRegistro);

    // The Word document of the process or entry from the office's template,
    // handed to the opener: its working file, or empty after the message.
    static QString ImprimeCasamento(int p_CodCasamento, TTipoDocumento p_TipoDocumento,
                                    TSubTipoDocumento p_SubTipoDocumento, bool p_Gratuito, int p_CodModelo,
                                    int p_CodLocalidade, const QString& p_EscreventeAssina,
                                    const QString& p_CargoEscreventeAssina, const QString& p_EscreventeFirma,
                                    const QString& p_CargoEscreventeFirma, const QString& p_Selo,
                                    const QString& p_Noivo_a);
    // The entry's certificate file for the CRC site: its path, or empty
    // after the message.
    static QString GeraXMLCasamento_CRC(int p_CodCasamento);

private:
    // The process number shown by NovoRegistro is a preview: the insertion
    // takes the generator's next value in its place.
    int m_ChavePrevia = 0;
};
