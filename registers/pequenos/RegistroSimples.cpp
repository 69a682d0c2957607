/*
 * Implements the save, key and search steps shared by the small registers, working through the
 * mapping so that no column name appears here.
 */
#include "registers/pequenos/RegistroSimples.h"

#include "core/base/Texto.h"
#include "core/data/ListasNulos.h"

bool TRegistroSimples::CodigoValido(const QString& p_Codigo) { return SomenteNumeros(p_Codigo); }

bool TRegistroSimples::PodeGravar(const QString& p_Operacao)
{
    // A delete writes no columns, so neither trimming nor the class's own rule may stop it.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // Calculated properties and those without a column are left alone, since they are not stored.
    for (const TPropriedade& p : Mapa().Propriedades())
        if (p.Campo() && !p.Campo()->CampoCalculado() && p.Tipo() == TTipoValor::Texto)
            p.Grava(*this, Apara(p.Le(*this).toString()));
    if (!RegraPropria())
        return false;
    // Must come last: the lists have to see the values as trimmed and as RegraPropria left them.
    DefineListasNulosPeloMapa(*this);
    return true;
}

int TRegistroSimples::Chave() const { return Valor(RetornaChaveTabelaObjeto(*this)).toInt(); }

void TRegistroSimples::DefineChave(int p_Chave) { DefineValor(RetornaChaveTabelaObjeto(*this), p_Chave); }

void TRegistroSimples::DefineGeneratorFinal()
{
    // A key above zero is kept and the generator is not advanced.
    if (Chave() <= 0)
        DefineChave(int(RetornaGenerator(*this, 1)));
}

void TRegistroSimples::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                             QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                             QString& p_FiltroInativo)
{
    const TConsulta c = Consulta();
    p_Select = QString::fromUtf8(c.select);
    p_From = QString::fromUtf8(c.from);
    // These registers have no fixed condition, so a value left by the caller is wiped.
    p_WhereFixo.clear();
    p_WhereFiltro = QString::fromUtf8(c.whereFiltro);
    p_Order = QString::fromUtf8(c.order);
    p_FiltroAtivo = QString::fromUtf8(c.filtroAtivo);
    p_FiltroInativo = QString::fromUtf8(c.filtroInativo);
}
