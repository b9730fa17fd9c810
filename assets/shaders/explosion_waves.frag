// The displaced image, tinted by _WaveColor where the waves are strong.
uniform sampler2D _MainTex;
uniform vec4 _WaveColor;
in vec2 v_uv;
in float v_strength;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv);
    o_color = vec4(c.rgb * mix(vec3(1.0), _WaveColor.rgb, v_strength), c.a);
}
