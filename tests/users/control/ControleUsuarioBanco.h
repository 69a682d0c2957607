/*
 * Gives each test a form built on the base fixture's server module. SetUp needs the server first,
 * and it empties the recorder last, so messages shown while the form is built do not count in a
 * test. TearDown destroys the form before the server it was given.
 */
#pragma once
// A test with the main server module on a fresh database and the hidden
// user-control form built on it.
#include "core/data/DMServer.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "users/host/FrmUserControl.h"
#include "users/control/UCDataConnector.h"
#include "users/control/UserControl.h"

class TControleUsuarioBanco : public TTesteComServidor {
protected:
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        m_Form = std::make_unique<TFrmUserControl>(m_Servidor.get());
        Gravador().Limpa();
    }
    void TearDown() override
    {
        m_Form.reset();
        TTesteComServidor::TearDown();
    }
    TUserControl& UC() const { return *m_Form->UserControlDUXOR(); }
    void Usuario(int p_Id, const QString& p_Nome, const QString& p_Login, const char* p_Tipo = "U") const
    {
        // Quotes are doubled, so O'HARA goes into the statement as 'O''HARA' and is stored with a
        // single quote.
        Sql(QStringLiteral("INSERT INTO UC_USUARIOS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCTYPEREC) "
                           "VALUES (%1, '%2', '%3', 'X', '%4')")
                .arg(p_Id)
                .arg(QString(p_Nome).replace("'", "''"), QString(p_Login).replace("'", "''"),
                     QString::fromLatin1(p_Tipo)));
    }
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }

    std::unique_ptr<TFrmUserControl> m_Form;
};
