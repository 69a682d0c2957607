/*
 * Prepares the database and the program's static state for the marriage tests, and holds the
 * helpers they write and read through. SetUp seeds cities, fills the office's settings, fixes the
 * server date and puts a handler in place of modal windows; TearDown takes the handler away and
 * resets the settings. GravaEntrada writes rows with plain SQL, past the model's checks, while
 * Insere and Altera go through the model and its script. The handler answers a release window from
 * m_Libera and keeps its lines in m_Pedidos for the test to compare.
 */
#pragma once
// A fresh database with both modules for the marriage tests: the office's
// own city and parameters, helpers that write parties and processes, and
// the release window answered by the test.
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/widgets/JanelaModal.h"
#include "shell/empresa/InfoEmpresa.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "users/liberacao/FrmLiberarTransacao.h"

#include <QDialog>

class TCasamentoBanco : public TTesteComServidor {
protected:
    TCasamentoBanco()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        // The office's cache outlives a test, so it is freed here and in TearDown; otherwise a
        // test could read rows of an earlier database.
        TDadosCartorioMemoria::Libera();
        Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (10, 'CAMPINAS', 'SP', '3509502')"));
        // The doubled quote is SQL's escape; the stored name has a single one.
        Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (11, 'SANTA BÁRBARA D''OESTE', 'SP', '3545803')"));
        Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (12, 'RECIFE', 'PE', '2611606')"));
        Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (13, 'BELÉM', 'PA', '1501402')"));
        TInfoEmpresa::CodCidade = 10;
        TInfoEmpresa::CodServentia = QStringLiteral("123456");
        TCartorio::CodLocalidade = 1;
        TCartorio::CodEscreventePadrao = 1;
        TCartorio::ReligiosoUniaoEstavel = QStringLiteral("N");
        // The two books get different values, 300 and S against 200 and N, so that reading the
        // wrong pair shows.
        TCartorio::FolhasCasamento = 300;
        TCartorio::FVCasamento = QStringLiteral("S");
        TCartorio::FolhasCasamentoUE = 200;
        TCartorio::FVCasamentoUE = QStringLiteral("N");
        // With today fixed at 20 May 2026, 21 May counts as the future and 19 May as yesterday on
        // whatever day the tests run.
        DataServidor::Define(TDateTime::DeData(QDate(2026, 5, 20)));
        DefineExibeModal([this](QDialog& p_Janela) {
            if (auto* liberacao = qobject_cast<TFrmLiberarTransacao*>(&p_Janela)) {
                // Recorded before the answer, so a refused request counts as well: one refusal and
                // one release leave two entries.
                m_Pedidos << liberacao->LinhasSolicitacao.join(QLatin1Char('|'));
                return m_Libera ? TFrmLiberarTransacao::RESULTADO_LIBERADA : int(QDialog::Rejected);
            }
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must be gone before the fixture is.
        DefineExibeModal(nullptr);
        TDadosCartorioMemoria::Libera();
        TInfoEmpresa::Limpa();
        TCartorio::ReligiosoUniaoEstavel.clear();
        TCartorio::FolhasCasamento = TCartorio::FolhasCasamentoUE = 0;
        TCartorio::FVCasamento.clear();
        TCartorio::FVCasamentoUE.clear();
        TCartorio::CodLocalidade = 0;
        TCartorio::CodEscreventePadrao = 0;
        DataServidor::Define(TDateTime());
        TTesteComServidor::TearDown();
    }

    // The level asks a supervisor (the seeded levels let every save go on).
    void PedeSupervisor(int p_Nivel) const
    {
        // An UPDATE, so a level number that is not in the table changes nothing.
        Sql(QStringLiteral("UPDATE UC_NIVELSEGURANCA SET PEDESENHA = 'S' WHERE CODNIVEL = %1").arg(p_Nivel));
    }
    QStringList Mensagens() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    static TDateTime Dia(int d, int m, int a) { return TDateTime::DeData(QDate(a, m, d)); }

    // Both parties and a process row written directly, as a numbered entry
    // when p_Livro is above 0.
    void GravaEntrada(int p_Processo, const QString& p_Noivo, const QString& p_Noiva, int p_Localidade,
                      const QString& p_Letra, int p_Livro, int p_Folha, const QString& p_FV, int p_Termo,
                      const QString& p_TipoRegistro = QStringLiteral("R")) const
    {
        // The process number is also the code of both parties. Names enter the SQL as given, so a
        // quote in one must come doubled.
        Sql(QStringLiteral("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (%1, '%2')").arg(p_Processo).arg(p_Noivo));
        Sql(QStringLiteral("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (%1, '%2')").arg(p_Processo).arg(p_Noiva));
        // NULL has to stand without quotes, so the side brings its own: 'F' in quotes, or NULL.
        // With p_Livro at 0 the page, side and term passed in are ignored.
        Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, TIPOREGISTRO, "
                           "LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO) VALUES "
                           "(%1, %1, %1, %2, '%8', '%3', %4, %5, %6, %7)")
                .arg(p_Processo)
                .arg(p_Localidade)
                .arg(p_Letra)
                .arg(p_Livro > 0 ? QString::number(p_Livro) : QStringLiteral("NULL"))
                .arg(p_Livro > 0 ? QString::number(p_Folha) : QStringLiteral("NULL"))
                .arg(p_Livro > 0 ? QStringLiteral("'") + p_FV + QStringLiteral("'") : QStringLiteral("NULL"))
                .arg(p_Livro > 0 ? QString::number(p_Termo) : QStringLiteral("NULL"))
                .arg(p_TipoRegistro));
    }
    // Saves one object in a script of its own; true when the script went through.
    static bool Insere(TModel& p_Objeto)
    {
        // The script is static in TModel and shared by its objects, so each save starts a new one.
        // When Inserir refuses, the && keeps the script from being sent.
        TModel::InicializaScript();
        return TModel::Inserir(p_Objeto) && TModel::GravaScriptNoBanco();
    }
    static bool Altera(TModel& p_Objeto, const TModel* p_Copia)
    {
        // p_Copia is the copy taken with TModel::CopyObject before the edits.
        TModel::InicializaScript();
        return TModel::Atualizar(p_Objeto, p_Copia) && TModel::GravaScriptNoBanco();
    }

    // Opens a select on the test database; false when Firebird refuses it.
    bool AbreConsulta(const QString& p_Sql) const
    {
        try {
            auto c = NovaConexao();
            TComandoFirebird cmd(*c, p_Sql);
            cmd.Abre();
            // One row is fetched because some errors, such as a failed conversion, arise only when
            // a row is read.
            cmd.Proximo();
            cmd.Fecha();
            return true;
        } catch (const EFirebird& e) {
            // Marks the test as failed with the server's message but lets it go on.
            ADD_FAILURE() << e.Mensagem().toStdString();
            return false;
        }
    }

    QStringList m_Pedidos;
    // Read each time a release window opens, so a test can switch from refusal to release between
    // two saves.
    bool m_Libera = true;
};
