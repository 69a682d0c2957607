#pragma once
// A fresh database with the program's server and client modules for the
// birth entry: its saves through the one script, rows read back on a second
// connection, and no modal window ever waited on.
#include "birth/nascimento/NascimentoCTR.h"
#include "core/base/DataHora.h"
#include "core/data/FbCliente.h"
#include "core/state/DataServidor.h"
#include "core/widgets/JanelaModal.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/users/ImprimeTexto.h"
#include "users/liberacao/FrmLiberarTransacao.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <ostream>

class TTesteNascimento : public TTesteComServidor {
protected:
    TTesteNascimento()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        DefineExibeModal([this](QDialog& p_Janela) { return Modal(p_Janela); });
        // "Today" of every rule.
        DataServidor::Define(TDateTime::DeData(QDate(2026, 12, 17)));
    }
    void TearDown() override
    {
        DataServidor::Limpa();
        DefineExibeModal(nullptr);
        TTesteComServidor::TearDown();
    }

    // No test waits on a modal window: a release window answers m_Libera and
    // keeps its request lines; any other is cancelled.
    int Modal(QDialog& p_Janela)
    {
        if (auto* liberacao = qobject_cast<TFrmLiberarTransacao*>(&p_Janela)) {
            m_Pedidos << liberacao->LinhasSolicitacao.join(QLatin1Char('|'));
            return m_Libera ? TFrmLiberarTransacao::RESULTADO_LIBERADA : int(QDialog::Rejected);
        }
        return QDialog::Rejected;
    }
    // The level asks a supervisor (the seeded levels let the operation go on).
    void PedeSupervisor(int p_Nivel) const
    {
        Sql(QStringLiteral("UPDATE UC_NIVELSEGURANCA SET PEDESENHA = 'S' WHERE CODNIVEL = %1").arg(p_Nivel));
    }
    QStringList m_Pedidos;
    bool m_Libera = true;

    static TDateTime Data(int p_Ano, int p_Mes, int p_Dia) { return TDateTime::DeData(QDate(p_Ano, p_Mes, p_Dia)); }

    // Inserts (or, with p_Copia, updates) the entry and runs the script.
    static bool Grava(TModel& p_Objeto, const TModel* p_Copia = nullptr)
    {
        TModel::InicializaScript();
        const bool montou = p_Copia ? TModel::Atualizar(p_Objeto, p_Copia) : TModel::Inserir(p_Objeto);
        if (!montou) {
            TModel::InicializaScript();
            return false;
        }
        return TModel::GravaScriptNoBanco();
    }

    // The columns of a select's first row on a connection of its own; NULL as "<nulo>".
    QStringList Linha(const QString& p_Sql) const
    {
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, p_Sql);
        cmd.Abre();
        QStringList valores;
        if (cmd.Proximo())
            for (int i = 0; i < cmd.NumeroColunas(); ++i)
                valores << (cmd.Nulo(i) ? QStringLiteral("<nulo>") : cmd.Valor(i).toString());
        cmd.Fecha();
        return valores;
    }

    // A complete entry filled through every section routine, the hour as typed.
    static bool Preenche(TNascimentoCTR& o, const QString& p_Hora, const QString& p_Observacao)
    {
        using N = TNascimentoCTR;
        return N::Dados_DoRegistro_Para_Classe(o, 12, 34, 5678, "V", "", "12345678901", Data(2026, 12, 10),
                                               Data(2026, 12, 11), "JOSÉ D'ÁVILA", "N", "N", "N", 1, "1", "A", "",
                                               "A", "R", 7, 3, "N", "", 1, p_Observacao, "I") &&
               N::Dados_DoRegistrado_Para_Classe(o, "ANA D'ÁVILA", "F", Data(2026, 12, 1), p_Hora, 501, 0,
                                                 "11144477735") &&
               N::Dados_DoPai_Para_Classe(o, "JOSÉ D'ÁVILA", "pedreiro", "2", "", "RUA UM", "10", "CENTRO", "79000000",
                                          "67", "999990000", "PEDRO D'ÁVILA", "MARIA D'ÁVILA", Data(1990, 5, 4), 36, 0,
                                          502, "123456", "10", "SSP", "MS", "") &&
               N::Dados_DaMae_Para_Classe(o, "JOANA D'ÁVILA", "professora", "2", "", "RUA UM", "10", "CENTRO",
                                          "79000000", "67", "999991111", "LUIZ SOUZA", "RITA SOUZA", Data(1992, 6, 7),
                                          34, 501, 0, "", "", "", "", "") &&
               N::Dados_DaTestemunha_Para_Classe(o, "CARLOS LIMA", "5555", "motorista", "", "RUA DOIS", "", "", "",
                                                 "", "") &&
               N::Dados_DoARogo_Para_Classe(o, "Assina a rogo: Fulano") &&
               N::Dados_DoMandado_Para_Classe(o, "DR. JUIZ D'ÁVILA", "0001/2026", "1ª VARA", Data(2026, 11, 30),
                                              "Mandado de registro", "N") &&
               N::Dados_DoIndigena_Para_Classe(o, "S", 1, 2, 0, Data(2026, 11, 20), 1, "10", "20", 30) &&
               N::Dados_AnotacoesCad_Pada_Classe(o, "998877", "10", "SSP", "MS", Data(2026, 12, 12), "", TDateTime(),
                                                 "", TDateTime(), TDateTime(), "", "", "", "", 0, "NI", "", "",
                                                 TDateTime(), TDateTime());
    }
};
