/*
 * Gathers the registers behind one call: five forms register themselves through their own static
 * Registra, and the small ones together through one shared routine.
 */
#include "registers/FormulariosRegistros.h"

#include "registers/cartoriosp/FrmCartorioSinalPublico.h"
#include "registers/cidades/FrmCidade.h"
#include "registers/clientes/FrmClientes.h"
#include "registers/indicador/FrmIndicadorPessoalGeral.h"
#include "registers/pequenos/FrmPequenos.h"
#include "registers/textos/FrmTextoPadrao.h"

void RegistraFormulariosRegistros()
{
    TFrmCidade::Registra();
    RegistraFormulariosPequenos();
    TFrmCartorioSinalPublico::Registra();
    TFrmTextoPadrao::Registra();
    TFrmIndicadorPessoalGeral::Registra();
    TFrmClientes::Registra();
}
