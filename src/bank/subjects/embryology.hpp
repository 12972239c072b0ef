#pragma once

#include "bank/question.hpp"

// Embryology: questions 13 to 20.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord embryology[] = {
    // 13
    question<'C',
        "    The neural plate forms as a thickening of which embryonic tissue?",
        "",
        "      A. Endoderm lining the yolk sac",
        "      B. Paraxial mesoderm",
        "      C. Ectoderm lying over the notochord",
        "      D. The notochord itself",
        "      E. Lateral plate mesoderm">,
    // 14
    question<'B',
        "   Which secondary brain vesicle gives rise to the cerebellum?",
        "",
        "          A. Myelencephalon",
        "          B. Metencephalon",
        "          C. Mesencephalon",
        "          D. Diencephalon",
        "          E. Telencephalon">,
    // 15
    question<'D',
        "     As the brain develops, the lumen of each vesicle becomes part of the",
        "     ventricular system. What does the cavity of the mesencephalon become?",
        "",
        "        A. The lateral ventricle",
        "        B. The third ventricle",
        "        C. The fourth ventricle",
        "        D. The cerebral aqueduct",
        "        E. The central canal">,
    // 16
    question<'C',
        "    In the developing spinal cord the sulcus limitans separates the alar",
        "    plate from the basal plate. The basal plate gives rise mainly to:",
        "",
        "      A. sensory relay neurons of the dorsal horn",
        "      B. the roof plate over the central canal",
        "      C. motor neurons of the ventral horn",
        "      D. microglia of the spinal gray matter",
        "      E. the pia mater covering the cord">,
    // 17
    question<'D',
        "      Which statement about spina bifida with myelomeningocele is correct?",
        "",
        "          A. It is caused mainly by rubella in the mother, and it is most",
        "             often found in the neck",
        "          B. Its sac holds only meninges and fluid, while the spinal cord",
        "             and its roots stay within the vertebral canal",
        "          C. Strength and sensation below the lesion are usually normal, and",
        "             bladder control is seldom affected",
        "          D. Folic acid before conception lowers its risk, and it raises",
        "             alpha-fetoprotein in the mother's serum",
        "          E. It arises when neural crest cells fail to migrate">,
    // 18
    question<'C',
        "     Neural crest cells migrate widely and give rise to many cell types. All",
        "     of the following arise from the neural crest EXCEPT:",
        "",
        "         A. Sensory neurons whose cell bodies lie in the dorsal root ganglia",
        "            of the spinal nerves",
        "         B. Postganglionic neurons of the sympathetic chain ganglia",
        "         C. Oligodendrocytes that form the myelin sheaths within the central",
        "            nervous system",
        "         D. Chromaffin cells of the adrenal medulla, which release",
        "            epinephrine into the blood",
        "         E. Melanocytes that give the skin its color, and the neurons of the",
        "            enteric plexuses that lie within the wall of the gut from the",
        "            esophagus to the anus">,
    // 19
    question<'A',
        "    Failure of the rostral neuropore to close during the fourth week of",
        "    development results in which malformation?",
        "",
        "         A. Anencephaly",
        "         B. Spina bifida occulta",
        "         C. Craniosynostosis",
        "         D. Agenesis of the corpus callosum",
        "         E. Microcephaly">,
    // 20
    question<'E',
        "       In the embryo, which vesicle of the neural tube later divides to form",
        "       both the telencephalon and the diencephalon?",
        "",
        "         A. Rhombencephalon",
        "         B. Mesencephalon",
        "         C. Metencephalon",
        "         D. Myelencephalon",
        "         E. Prosencephalon">,
};
// clang-format on

}  // namespace neurodrill::subjects
