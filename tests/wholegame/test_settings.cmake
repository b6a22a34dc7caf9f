# The whole game plays some 200 turns: under the sanitizers that takes minutes.
set(test_timeout 900)
