#pragma once
// A register form of the documents under the offscreen platform, on a fresh
// database with the audit writer installed and a logged user.
#include "core/state/UsuarioLogado.h"
#include "tests/registers/ComBancoRegistros.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QApplication>

#include <memory>

template <class TForm>
class TTesteFormCadastro : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
        TForm::Registra();
        InstalaAuditoriaCadastro();
        TUsuarioLogado::UCIdUser = 7;
    }
    void TearDown() override
    {
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        TUsuarioLogado::UCIdUser = 0;
        TTesteRegistros::TearDown();
    }
    TForm& Abre()
    {
        m_Form = std::make_unique<TForm>();
        m_Form->Cria();
        m_Form->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // The rows of the form's search, read the way the search page reads them.
    void CarregaGrid()
    {
        TDataSetMemoria& ds = m_Form->CDSConsulta();
        ds.DefineTextoComando(m_Form->gv_SQLConsulta_Select + ' ' + m_Form->gv_SQLConsulta_From + ' ' +
                              m_Form->gv_SQLConsulta_Order);
        ds.Abre();
    }
    template <class W>
    W* Controle(const char* p_Nome)
    {
        W* w = m_Form->template findChild<W*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }

    std::unique_ptr<TForm> m_Form;
};
