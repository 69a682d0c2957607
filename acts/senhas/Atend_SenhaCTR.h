#pragma once
// A queue ticket of the service desk: its kind and letter, its number of the
// day, the terminal that called it and where it stands ("A" waiting, "E" in
// service, "C" finished at the desk, "R" and "F" at the cash desk, "N" the
// client did not come). PREFERENCIAL 0 marks a preferential ticket.
#include "core/data/Model.h"

#include <QStringList>

class TAtend_SenhaCTR : public TModel {
    MAPEAMENTO(TAtend_SenhaCTR, "ATEND_SENHA");
    CAMPO(int, CODATEND_SENHA, {.Titulo = "CODATEND_SENHA", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    GENERATOR(CODATEND_SENHA, "CODATEND_SENHA_GEN");
    CAMPO(int, CODATEND_TIPO, {.Titulo = "CODATEND_TIPO", .TipoCampo = ftInteger});
    CAMPO(int, CODATEND_TERM, {.Titulo = "CODATEND_TERM", .TipoCampo = ftInteger});
    CAMPO(QString, SIGLA_SENHA, {.Titulo = "SIGLA_SENHA", .Tamanho = 1});
    CAMPO(int, NUMERO_SENHA, {.Titulo = "NUMERO_SENHA", .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATA_SENHA, {.Titulo = "DATA_SENHA", .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, HORA_SENHA, {.Titulo = "HORA_SENHA", .CampoTimeStamp = true, .TipoCampo = ftTime});
    CAMPO(TDateTime, HORA_ATEND, {.Titulo = "HORA_ATEND", .CampoTimeStamp = true, .TipoCampo = ftTime});
    CAMPO(QString, STATUS, {.Titulo = "STATUS", .Tamanho = 1});
    CAMPO(int, PREFERENCIAL, {.Titulo = "PREFERENCIAL", .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(int, PROCESSO, {.Titulo = "PROCESSO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    PROPRIEDADE(bool, HORA_SENHA_NULL);
    PROPRIEDADE(bool, HORA_ATEND_NULL);

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TAtend_SenhaCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                          const QString& p_ListaDeCampos = QString());
    // Waiting ("A"), preferential, no process, key 0.
    static std::unique_ptr<TAtend_SenhaCTR> NovoRegistro();

    // Issues a ticket of that letter and kind on p_DataSenha; the database
    // gives its number and time. The new key, or 0 on any failure.
    static int GeraSenha(const QString& p_Sigla, const QString& p_Descricao, int p_Preferencial, int p_Codatend,
                         TDateTime p_DataSenha, int p_IDAtend_Term);

    // Inserts a new ticket in a transaction of its own. A number its letter
    // already has that day is answered without a message (another
    // workstation issued it first); any other failure is shown.
    enum class TGravacaoSenha { Gravada, NumeroOcupado, Erro };
    static TGravacaoSenha GravaSenhaNova(TAtend_SenhaCTR& p_Senha);

    // "L" back to the queue, "N" the client did not come (with a supervisor's
    // release), "D" deleted. p_QtdeLanc: charge lines the caller holds unsaved.
    static bool LiberaSenha(int p_CodSenha, const QString& p_Tipo, int p_QtdeLanc);
    static bool AtualizaStatusSenha(int p_CodSenha, const QString& p_NovoStatus);
    static QString RetornaStatusSenha(int p_CodSenha);

    // The display lines of the terminal's waiting queue on the server's date.
    static QStringList RetornaListaSenhas(const QString& p_Nome_Terminal, int p_ID_Terminal,
                                          const QString& p_Atendimento, bool p_RetornaTempoAguardando);
    // In mode "TD" a preferential ticket moves up after the office's number
    // of normal tickets; any other mode leaves the list alone.
    static void OrdenaSenhas(QStringList& p_ListaOriginal, const QString& p_Atendimento);

    // Calls the next ticket of the letter at the terminal under the "SNH"
    // semaphore: its text, empty when none was called (the reason shown when
    // the queue was empty).
    static QString ChamaSenha(const QString& p_Sigla, int p_CodTerminal);
};
