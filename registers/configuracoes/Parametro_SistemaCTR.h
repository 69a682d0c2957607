#pragma once
// One row of PARAMETRO_SISTEMA, the office's numbered system parameters
// (see core/state/CatalogoConfiguracoes.h). The rows are part of every new
// database; the program only updates them.
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TParametro_SistemaCTR : public TModel {
    MAPEAMENTO(TParametro_SistemaCTR, "PARAMETRO_SISTEMA");
    CAMPO(int, ID_PARAMETRO, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(ID_PARAMETRO, "GEN_ID_PARAMETRO");
    CAMPO(int, CAMPO_INT, {.Titulo = "Inteiro", .TamanhoColunaGrid = 80, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, CAMPO_VAR, {.Titulo = "Texto", .Tamanho = 250, .TamanhoColunaGrid = 250});
    CAMPO(Currency, CAMPO_NUM, {.Titulo = "Número", .TamanhoColunaGrid = 80, .AlinhamentoGrid = "D", .TipoCampo = ftCurrency});
    // A file's bytes: never part of a script's text.
    CAMPO(QString, CAMPO_BLOB_ARQ, {.Titulo = "Arquivo", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftTypedBinary});
    CAMPO(QString, CAMPO_BLOB_TXT, {.Titulo = "Texto Longo", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, IDENTIFICADOR, {.Titulo = "Identificador", .Tamanho = 250, .TamanhoColunaGrid = 250});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    // The rows come with the database: a new one would need its own key.
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // A new object, filled with the row only when p_Codigo is digits alone.
    static std::unique_ptr<TParametro_SistemaCTR> CarregaObjeto(const QString& p_Codigo,
                                                                const QString& p_Status = QString(),
                                                                const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TParametro_SistemaCTR> NovoRegistro();

    // Updates the changed columns of one existing row in a script of its
    // own: p_Altera changes the loaded object. False (nothing changed) when
    // the row does not exist or the script fails.
    template <class F>
    static bool AtualizaParametro(int p_IdParametro, F p_Altera)
    {
        auto objeto = CarregaObjeto(QString::number(p_IdParametro));
        if (objeto->ID_PARAMETRO != p_IdParametro)
            return false;
        std::unique_ptr<TParametro_SistemaCTR> copia;
        CopyObject(*objeto, copia);
        p_Altera(*objeto);
        return UpdateDireto(*objeto, true, true, copia.get());
    }
};
