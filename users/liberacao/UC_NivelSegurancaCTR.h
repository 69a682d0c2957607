#pragma once
// A security level: whether a guarded operation needs a supervisor's
// release, whether the supervisor must justify it, and which supervisor
// kinds may give it.
#include "core/data/Model.h"

#include <QString>
#include <QStringList>

#include <memory>

class TUC_NivelSegurancaCTR : public TModel {
    MAPEAMENTO(TUC_NivelSegurancaCTR, "UC_NIVELSEGURANCA");
    CAMPO(int, CODNIVEL, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(CODNIVEL, "CODNIVEL_GEN");
    CAMPO(QString, FORMULARIO, {.Titulo = "Formulário", .Tamanho = 30, .PodeSerNulo = false, .TamanhoColunaGrid = 30});
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 50, .PodeSerNulo = false, .TamanhoColunaGrid = 60});
    CAMPO(QString, PEDESENHA, {.Titulo = "Pede Senha", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 12, .AlinhamentoGrid = "C"});
    CAMPO(QString, SUPERVISOR, {.Titulo = "Supervisor", .Tamanho = 20, .PodeSerNulo = false, .MostraNoGride = false});
    CAMPO(QString, JUSTIFICA, {.Titulo = "Justifica", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 12, .AlinhamentoGrid = "C"});
    CAMPO(QString, TITULOSUPERVISOR, {.Titulo = "Supervisor", .Tamanho = 200, .CampoCalculado = true, .TamanhoColunaGrid = 60, .CampoPesquisa = "TITULOSUPERVISOR"});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel& p_Copia) override;
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TUC_NivelSegurancaCTR> CarregaObjeto(const QString& p_Codigo,
                                                                const QString& p_Status = QString(),
                                                                const QString& p_ListaDeCampos = QString());

    // The levels that always ask for a supervisor and a justification.
    static bool NivelObrigatorio(int p_CodNivel);
    // The eight supervisor kinds, in the order the form lists them.
    static QStringList CarregaTipoSupervisor();
    // A kind's letter; empty for any other name.
    static QString RetornaLetraTipoSupervisor(const QString& p_Tipo);
};

// The copy remembered for the audit of the last alteration.
TUC_NivelSegurancaCTR* CopiaNivelSeguranca();
