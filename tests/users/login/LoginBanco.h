/*
 * Gives the login tests their common ground. SetUp replaces the end of the program and the running
 * of modal windows with hooks that count in m_Terminou and ask m_Modal, and TearDown takes the
 * hooks out before the database goes. A test writes its rows with the Cria and Define helpers,
 * drives the window with Tenta and reads the recorded messages with Textos.
 */
#pragma once
// The login against a fresh database: users written with their digest and
// row key, the end of the program and the modal windows recorded instead of
// run.
#include "core/base/HashSenha.h"
#include "core/widgets/JanelaModal.h"
#include "tests/users/control/ControleUsuarioBanco.h"
#include "users/login/FimPrograma.h"
#include "users/login/FrmLoginWindow.h"
#include "users/login/UCLogin.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

class TLoginBanco : public TControleUsuarioBanco {
protected:
    void SetUp() override
    {
        TControleUsuarioBanco::SetUp();
        m_Terminou = 0;
        DefineTerminaPrograma([this] { ++m_Terminou; });
        // With no m_Modal set a modal window returns Rejected at once, so an unexpected one cannot
        // block the run.
        DefineExibeModal([this](QDialog& p_Janela) { return m_Modal ? m_Modal(p_Janela) : int(QDialog::Rejected); });
    }
    void TearDown() override
    {
        // Both hooks capture this, so they must be cleared while the fixture still exists.
        DefineExibeModal(nullptr);
        DefineTerminaPrograma(nullptr);
        TControleUsuarioBanco::TearDown();
    }

    // Filled by position: {11, "JOSE", "segredo", 1} is an inactive user, so the order of the
    // fields matters.
    struct TNovoUsuario {
        int id;
        QString login;
        QString senha;
        int inativo = 0;
        int privilegiado = 0;
        const char* tipo = "U";
        int expirado = 0;
        int dias = 0;
    };
    void CriaUsuario(const TNovoUsuario& p) const
    {
        const QString id = QString::number(p.id);
        // The key must be built from the same values as the columns, or the login refuses the row.
        // Chained arg calls fill the lowest numbers left: %1 to %4, then %5, %6 and %7, and %8 to
        // %10.
        Sql(QStringLiteral("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCPRIVILEGED, "
                           "UCTYPEREC, UCKEY, UCINATIVO, UCUSEREXPIRED, UCUSERDAYSSUN, UCEMAIL) VALUES "
                           "(%1, '%2', '%3', '%4', %5, '%6', '%7', %8, %9, %10, 'x@y.z')")
                .arg(id, QStringLiteral("Nome ") + p.login, p.login, HashSenhaUsuario(p.senha, p.id))
                .arg(p.privilegiado)
                .arg(QString::fromLatin1(p.tipo),
                     ChaveLinhaUsuario(id, p.login, QString::number(p.privilegiado), QString::number(p.inativo),
                                       QString(), QString()))
                .arg(p.inativo)
                .arg(p.expirado)
                .arg(p.dias));
    }
    // The administrator made by the database tool, with a password known to the test.
    void DefineSenhaAdministrador(const QString& p_Senha) const
    {
        Sql(QStringLiteral("UPDATE UC_USUARIOS SET UCPASSWORD = '%1' WHERE UCIDUSER = 999999999")
                .arg(HashSenhaUsuario(p_Senha, 999999999)));
    }

    // One attempt through the window's "Entrar" button.
    void Tenta(TfrmLoginWindow& p_Janela, const QString& p_Login, const QString& p_Senha) const
    {
        p_Janela.EditUsuario->setText(p_Login);
        p_Janela.EditSenha->setText(p_Senha);
        p_Janela.BtBtnEntrar->click();
    }
    QStringList Textos() const
    {
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }

    int m_Terminou = 0;
    std::function<int(QDialog&)> m_Modal;
};
