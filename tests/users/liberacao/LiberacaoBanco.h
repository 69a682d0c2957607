#pragma once
// Guarded operations against a fresh database: supervisors written with
// their scrambled kinds and row keys, the logged clerk, and the release
// window driven by the test instead of run.
#include "core/base/HashSenha.h"
#include "core/base/ScriptSql.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Embaralha.h"
#include "core/widgets/JanelaModal.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "users/liberacao/FrmLiberarTransacao.h"

#include <QDialog>

#include <functional>

class TLiberacaoBanco : public TTesteComServidor {
protected:
    TLiberacaoBanco()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        // Saved before being overwritten, so that TearDown can restore the values found here.
        m_Chave = TInfoConexao::ChaveCriptografia;
        m_ChaveDefinida = TInfoConexao::ChaveCriptografiaDefinida;
        TInfoConexao::ChaveCriptografia = 4321;
        TInfoConexao::ChaveCriptografiaDefinida = true;
        TInfoConexao::NomeComputador = QStringLiteral("BALCAO-01");
        TUsuarioLogado::NomeLogin = QStringLiteral("CLARA");
        TUsuarioLogado::UCIdUser = 30;
        // Set to 50 ms so that tests don't wait out the 5000 ms that TearDown puts back.
        TFrmLiberarTransacao::IntervaloVerificacaoMs = 50;
        // m_Modal is read when a window opens, so a test can set or change it after SetUp. While
        // it is empty, windows are answered with Rejected and nothing blocks.
        DefineExibeModal([this](QDialog& p_Janela) { return m_Modal ? m_Modal(p_Janela) : int(QDialog::Rejected); });
    }
    void TearDown() override
    {
        // Removed first: the function captured this fixture and mustn't be called once it is gone.
        DefineExibeModal(nullptr);
        TFrmLiberarTransacao::IntervaloVerificacaoMs = 5000;
        TInfoConexao::ChaveCriptografia = m_Chave;
        TInfoConexao::ChaveCriptografiaDefinida = m_ChaveDefinida;
        TUsuarioLogado::NomeLogin.clear();
        TUsuarioLogado::UCIdUser = 0;
        TTesteComServidor::TearDown();
    }
    // Inserts a user whose password hash and row key are computed from the same values as the
    // columns. A change to the id, login, inactive flag or kinds must reach both the key and the
    // INSERT, or the two disagree. Id 12 also gets 120 as its UCIDDUXOR.
    void Supervisor(int p_Id, const QString& p_Login, const QString& p_Senha, const QString& p_Tipos,
                    int p_Inativo = 0) const
    {
        const QString guardado =
            p_Tipos.isEmpty() ? QString() : CodificaTexto(p_Tipos, TInfoConexao::ChaveTextosGuardados());
        const QString id = QString::number(p_Id);
        // The first arg fills %1 to %5, the next %6 and the last %7 and %8. The kinds marker has
        // no quotes in the SQL because it may become NULL; QuotedStr adds them when there is a
        // text.
        Executa(QStringLiteral("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCPRIVILEGED, UCTYPEREC, "
                           "UCKEY, UCINATIVO, UCTIPO_SUPERVISOR, UCIDDUXOR) VALUES (%1, '%2', '%3', '%4', 0, 'U', '%5', "
                           "%6, %7, '%8')")
                .arg(id, QStringLiteral("Nome ") + p_Login, p_Login, HashSenhaUsuario(p_Senha, p_Id),
                     ChaveLinhaUsuario(id, p_Login, "0", QString::number(p_Inativo), guardado, QString()))
                .arg(p_Inativo)
                .arg(guardado.isEmpty() ? QStringLiteral("NULL") : QuotedStr(guardado), QString::number(p_Id * 10)));
    }
    // Replaces the level if its number exists and creates it otherwise, so a test can redefine one
    // already in the database. Mind the order: the kinds come before the justification flag.
    void Nivel(int p_Nivel, const char* p_PedeSenha, const char* p_Supervisor, const char* p_Justifica) const
    {
        Executa(QStringLiteral("UPDATE OR INSERT INTO UC_NIVELSEGURANCA (CODNIVEL, FORMULARIO, DESCRICAO, PEDESENHA, "
                           "SUPERVISOR, JUSTIFICA) VALUES (%1, 'TESTE', 'NÍVEL DE TESTE', '%2', '%3', '%4') MATCHING "
                           "(CODNIVEL)")
                .arg(p_Nivel)
                .arg(QString::fromLatin1(p_PedeSenha), QString::fromLatin1(p_Supervisor),
                     QString::fromLatin1(p_Justifica)));
    }
    // One statement on the test's database, local or on the server.
    void Executa(const QString& p_Sql) const
    {
        if (!m_NoServidor) {
            Sql(p_Sql);
            return;
        }
        // On the server the statement travels as a script, so it needs the separator after it, and
        // success is the text OK.
        ASSERT_EQ(m_Servidor->DMS_ExecutaScriptNoBanco(p_Sql + QStringLiteral("; ") + SeparadorScript(), false), "OK");
    }
    QStringList Textos() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    // Doubles inner quotes and adds the outer ones: D'Ávila becomes 'D''Ávila'.
    static QString QuotedStr(const QString& p_Texto) { return "'" + QString(p_Texto).replace("'", "''") + "'"; }

    // Plays the user in a modal window; what it returns is the window's result.
    std::function<int(QDialog&)> m_Modal;
    // Set by a test whose database is on the server, so that Executa sends its statements there.
    bool m_NoServidor = false;

private:
    int m_Chave = 0;
    bool m_ChaveDefinida = false;
};
