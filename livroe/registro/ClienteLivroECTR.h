#pragma once
// One participant of a Livro E entry (CLIENTELIVROE): a person of the person
// register with a role, saved as a detail row of the entry's script. Role 0
// (father) and sequence 0 are values, not empty ones.
#include "core/data/ModelComCopia.h"

#include <QString>

#include <memory>

class TClienteLivroECTR : public TModelComCopia {
    MAPEAMENTO(TClienteLivroECTR, "CLIENTELIVROE");
    CAMPO(int, SEQUENCIA, {.Titulo = "SEQUENCIA", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CHAVE_PRIMARIA(SEQUENCIA, "CODLIVROE, CODCLIENTE, SEQUENCIA");
    CAMPO(int, CODLIVROE, {.Titulo = "CODLIVROE", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCLIENTE, {.Titulo = "Nome", .Chave = true, .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCLIENTE_1, {.Titulo = "CODCLIENTE_1", .TipoCampo = ftInteger});
    CAMPO(int, PARTICIPACAO, {.Titulo = "PARTICIPACAO", .PodeSerNulo = false, .TipoCampo = ftInteger});
    CAMPO(QString, TIPODOCUMENTO, {.Titulo = "TIPODOCUMENTO", .Tamanho = 1, .PodeSerNulo = false});
    CAMPO(QString, COMREPRESENTANTE, {.Titulo = "COMREPRESENTANTE", .Tamanho = 1});

public:
    bool PodeGravar(const QString& p_Operacao) override;
    // The entry writes its new key into its participants.
    void DefineGeneratorFinal() override {}
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TClienteLivroECTR> CarregaObjeto(const QString& p_Codigo,
                                                            const QString& p_Status = QString(),
                                                            const QString& p_ListaDeCampos = QString());
    static std::unique_ptr<TClienteLivroECTR> NovoRegistro() { return std::make_unique<TClienteLivroECTR>(); }

    // The role's text ("PAI", "MÃE" ... "---" for the unused codes 6 to 9).
    static QString TextoParticipacao(int p_Participacao);
    // The combo items of the roles: code, " | " and text.
    static QStringList ItensParticipacao();
};
