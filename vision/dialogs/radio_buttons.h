// TRadioButtons: a cluster of which exactly one item is marked; Value is its number.
#pragma once

#include "vision/dialogs/cluster.h"

class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;

  void Draw() override;
  bool Mark(int item) const override;
  void Press(int item) override;
  void MovedTo(int item) override;
  void SetData(void* rec) override;
};
