#pragma once
// The released versions of the family's modules (UC_VERSAO), and the start
// of the self-update window when a newer version of this program is
// registered.
#include "core/data/Model.h"

#include <QString>
#include <memory>

class TUC_VersaoCTR : public TModel {
    MAPEAMENTO(TUC_VersaoCTR, "UC_VERSAO");
    CAMPO(int, ID_VERSAO, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .TipoCampo = ftInteger});
    GENERATOR(ID_VERSAO, "GEN_UC_VERSAO");
    CAMPO(int, UC_IDMODULO, {.Titulo = "Módulo", .PodeSerNulo = false, .TamanhoColunaGrid = 60, .TipoCampo = ftInteger});
    CAMPO(QString, VERSAO, {.Titulo = "Versão", .Tamanho = 20, .PodeSerNulo = false, .TamanhoColunaGrid = 100});

public:
    // The released executable travels in ARQUIVO; this program only reads
    // the version texts, so the file itself is not part of the object.
    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel& p_Copia) override { m_Copia = &p_Copia; }
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TUC_VersaoCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                       const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TUC_VersaoCTR> NovoRegistro() { return std::make_unique<TUC_VersaoCTR>(); }

    // Opens the update window "TFrmAtualizaModulo" with the file name (no
    // folder) and both versions, modally. Without that window installed the
    // user is told which newer version is registered. The caller then ends
    // the program.
    static void AtualizaVersao(const QString& p_NomeExecutavel, const QString& p_VersaoAtual,
                               const QString& p_NovaVersao);

private:
    TModel* m_Copia = nullptr;
};
