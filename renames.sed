s/\bw->UpdateSleeveFromCalc(w->Editor\.Girder(), /w->Editor.UpdateOther(/g
s/\bw->PickSleeveCandidate(w->Editor\.Girder(), /w->Editor.ProposeRing(/g
