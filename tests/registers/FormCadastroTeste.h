#pragma once
// A register form of this folder opened on a fresh database: the search as
// the clerk runs it, the save button, and the rows it stored.
#include "core/data/FbCliente.h"
#include "core/state/UsuarioLogado.h"
#include "shell/cadastro/FrmCadastro.h"
#include "tests/registers/ComBancoRegistros.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

class TTesteFormCadastro : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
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
    TFrmCadastro& Abre(std::unique_ptr<TFrmCadastro> p_Form)
    {
        m_Form = std::move(p_Form);
        m_Form->Cria();
        m_Form->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    template <class W>
    W* Controle(const QString& p_Nome)
    {
        W* w = m_Form->findChild<W*>(p_Nome);
        EXPECT_NE(w, nullptr) << p_Nome.toStdString();
        return w;
    }
    // Searches p_Texto in the field of that caption, as the clerk does.
    void Pesquisa(const QString& p_Campo, const QString& p_Texto)
    {
        auto* combo = Controle<QComboBox>("CmbBxCampoPesquisa");
        combo->setCurrentIndex(combo->findText(p_Campo));
        m_Form->CmbBxCampoPesquisaChange(combo);
        Controle<QLineEdit>("LbldEdtPesquisarPorCadastro")->setText(p_Texto);
        Controle<QToolButton>("SpdBtnLocalizar")->click();
    }
    std::unique_ptr<TFrmCadastro> m_Form;
};
