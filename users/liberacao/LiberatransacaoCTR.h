#pragma once
// A supervisor release request, and the door every guarded operation goes
// through: AutorizaTransacao answers at once when the operation's security
// level needs no supervisor, otherwise it records a numbered request and
// waits, in the release window, for a supervisor on this or another
// workstation.
#include "core/data/Model.h"

#include <QString>
#include <QStringList>

#include <memory>

class TLiberatransacaoCTR : public TModel {
    MAPEAMENTO(TLiberatransacaoCTR, "LIBERATRANSACAO");
    CAMPO(int, CODLIBERACAO, {.Titulo = "Transação", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    GENERATOR(CODLIBERACAO, "GEN_CODLIBERACAO");
    CAMPO(QString, TERMINAL, {.Titulo = "Terminal", .Tamanho = 20});
    CAMPO(QString, USUARIO, {.Titulo = "Usuário", .Tamanho = 20});
    CAMPO(TDateTime, DATASOLICITACAO, {.Titulo = "Data", .TipoCampo = ftDate});
    CAMPO(QString, TIPOSUPERVISOR, {.Titulo = "Supervisor", .Tamanho = 10});
    CAMPO(QString, TEXTO, {.Titulo = "Texto", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, STATUS, {.Titulo = "Situação", .Tamanho = 1, .CampoStatus = true});
    CAMPO(QString, SUPERVISOR, {.Titulo = "Supervisor", .Tamanho = 20});
    CAMPO(QString, CODCADASTRO, {.Titulo = "Cadastro", .Tamanho = 8});
    CAMPO(QString, JUSTIFICATIVA, {.Titulo = "Justificativa", .Tamanho = 100});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TLiberatransacaoCTR> CarregaObjeto(const QString& p_Codigo,
                                                              const QString& p_Status = QString(),
                                                              const QString& p_ListaDeCampos = QString());

    // True when the operation may go on. Line 0 of the request lines is the
    // level in four digits; "/C" lines are observations, "/H" headers, "/I"
    // items to tick and "/S" separators. Level 0 opens the query mode, in
    // which a supervisor releases a request by its number.
    static bool AutorizaTransacao(int p_NivelSeguranca, const QStringList& p_ListaDeLiberacoes);
    static bool EstornaTransacao(int p_NumeroTransacao);
    static int ProximaLiberacao();

    // Line 0 of a request: the level in four digits.
    static QString LinhaNivel(int p_NivelSeguranca);
};
