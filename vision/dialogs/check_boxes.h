// TCheckBoxes: a cluster of on/off items; bit n of Value is item n.
#pragma once

#include "vision/dialogs/cluster.h"

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;

  void Draw() override;
  bool Mark(int item) const override;
  void Press(int item) override;
};
