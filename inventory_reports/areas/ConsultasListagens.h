#pragma once
// The rows of the listings of business areas and data-subject categories and of
// the area and controller reports: the statements the report sections re-run
// (":PARAM" is the key of the parent row), each in a fixed order.

#include <QString>

namespace ConsultasListagens {

// The activities of a business area (:PARAM = ID_LOTEMAP) by ORDEM: ID_PROCESSO,
// ORDEM, TITULO_PROCESSO, RESP_PROCESSO, DTACRI_PROCESSO, DTAEDI_PROCESSO,
// DTAVAL_PROCESSO, FINALIDADE_PROCESSO.
QString SqlAtividadesDaArea();

// The business areas of a functional area (:PARAM = ID_DEP) by ORDEM:
// ID_LOTEMAP, ORDEM, TITULO_LOTEMAP, RESP_LOTEMAP, DTAEDI_LOTMAP, DTAVAL_LOTMAP.
QString SqlAreasDaAreaFuncional();

// The data-subject categories of the controller (:CONTROLADOR): the distinct
// names of the pillar-2 items of its mapping rows, alphabetical (DESC_ITEM5W2H).
QString SqlCategoriasTitulares();

// The mapping rows of the controller (:CONTROLADOR) whose pillar-2 item bears
// the category's name (:PARAM), one entry each, by area title, activity title
// and ORDEM: TITULO_LOTEMAP, NME_GRUPOAPOIO (the area's support-group member,
// empty without one), ID_PROCESSO, TITULO_PROCESSO, RESP_PROCESSO,
// DTACRI_PROCESSO, DTAVAL_PROCESSO.
QString SqlEntradasCategoria();

// The same entries for one catalogue item (:PARAM = ID_ITEM5W2H).
QString SqlEntradasItem();

// The pillar-2 items used in the controller's mapping rows (:CONTROLADOR), one
// row per item: ID_ITEM5W2H, DESC_ITEM5W2H, by name and id.
QString SqlItensTitulares();

// The legal bases of an activity (:PARAM = ID_PROCESSO) by name: DESC_BL,
// LEICOMP_BLPROCESSO, DET_BLPROCESSO.
QString SqlBasesDaAtividade();

} // namespace ConsultasListagens
